#pragma once

#include "archive/ArchiveFrame.h"

#include <QWidget>

#include <memory>

class ArchiveWindow;
class FormBuilder;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The register of table reservations: the starting panel asks the calendar year, then the card
// panel shows one reservation of that year's archive "<year>.tav" at a time. The shared archive
// behaviour (navigation, New, Duplicate, Save, hints, Enter chain, focus rectangles) is the
// session configured in the reservation rules; the window adds the quick fill of today's date and
// time, the e-mail confirmation, the reservation card, the question before a save takes a meal over
// the covers available (Coperti.ini), and the warning about a customer who did not come before.
class TfrmPrenotazioni : public ArchiveFrame
{
    Q_OBJECT
public:
    explicit TfrmPrenotazioni(QWidget *parent = nullptr);
    ~TfrmPrenotazioni() override;

    // The hidden archive path of the open year.
    QLabel *lblFile;
    QFrame *panAvvio;
    QFrame *panContainer;
    QLineEdit *txtAnno;
    QPushButton *btnApri;
    // "Attenzione: questo cliente non si è presentato ..." or empty.
    QLabel *lblAvvisoCliente = nullptr;

    void btnApriClick();
    // The card panel on the archive of a four-digit year, as Apri leaves it: a new card.
    void openYear(const QString &year);
    void impRitiroClick();
    void cmdEmailClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdTrovaClick();
    void cmdEsportaClick();

protected:
    void opened() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QFrame *buildStartPanel();
    QFrame *buildCardPanel();
    QWidget *buildDateSection(QWidget *parent);
    QWidget *buildCustomerSection(QWidget *parent);
    QWidget *buildRequestsSection(QWidget *parent);
    QWidget *buildServiceSection(QWidget *parent);
    void addRowCommands(QWidget *panel);
    void configureArchive();
    QString fieldText(const char *control) const;
    void setFieldText(const char *control, const QString &text);
    // Asks before a save takes a meal over its covers; false when the answer is No.
    bool coversAllowSave();
    // The customer warning from this year's and last year's no-shows of the telephone number.
    void updateCustomerWarning();

    std::unique_ptr<FormBuilder> m_form;
    QList<QWidget *> m_hintClearers;
};
