#pragma once

#include "archive/ArchiveFrame.h"
#include "quotes/EventDetails.h"

#include <QString>

#include <array>
#include <memory>

class ArchiveWindow;
class FormBuilder;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStackedLayout;
class QToolButton;

// The quote window: one quote of the chosen year at a time, with the issuer, customer and
// heading blocks, 30 priced lines on six pages, the totals, the note and the pending flag. The
// shared archive-window behaviour (navigation, save, hints, Enter chain, focus highlight) is
// configured here, the session's rules (numbering, checks, Duplicate) from quotes::sessionConfig;
// the window adds the totals and the issuer data kept in "Numerazione.ini".
class TfrmPreventivi : public ArchiveFrame
{
    Q_OBJECT
public:
    explicit TfrmPreventivi(QWidget *parent = nullptr);
    ~TfrmPreventivi() override;

    // cmdNuovo: clears the quote and proposes the number and today's date.
    void cmdNuovoClick();
    // cmdCalcola, and the first step of every save: line amounts and totals.
    void cmdCalcolaClick();
    // Empties the quote part; the issuer block, terms, bank, IBAN and VAT rate stay.
    void clearQuote();
    // Pages of lines, 1 to 6.
    void showPage(int page);
    int currentPage() const;
    // The window works on a year's archive from now on: lblFile and the caption.
    void openYear(const QString &year);
    void loadIssuerData();
    bool storeIssuerData();

    // The details of the event sheet of the quote on screen, as applied in their dialog; Salva
    // stores them beside the quote.
    const quotes::EventDetails &eventDetails() const { return m_event; }
    void setEventDetails(const quotes::EventDetails &details);
    // cmdDettagliEvento, cmdSchedaEvento.
    void cmdDettagliEventoClick();
    void cmdSchedaEventoClick();
    // lblAvvisoAllergeni: the dishes of the lines that contain an allergen of the guests.
    void updateAllergyWarning();
    // lblMargine, on screen only: the cost of the dishes and the margin against the totals.
    void updateMargin();

    // Hidden state.
    QLabel *lblFile;
    QLabel *lblInizio;
    QLabel *lblSolare;
    QLabel *memVeicolo;
    QLabel *memMarca;
    QLabel *memColore;
    QLabel *memImmatricolazione;
    QLabel *memAlimentazione;
    QLabel *memTarga;

protected:
    void opened() override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct LineControls
    {
        QLineEdit *quant = nullptr;
        QLineEdit *codice = nullptr;
        QLineEdit *desc = nullptr;
        QLineEdit *prezzo = nullptr;
        QLineEdit *sconto = nullptr;
        QLabel *importo = nullptr;
        QCheckBox *esente = nullptr;
    };

    // The blocks and rows the form description fills (see quotes::quoteForm), then what goes
    // beside its fields: buttons, headings, the look of the totals and the note.
    QWidget *buildToolbar(QWidget *parent);
    static QHBoxLayout *row(const QString &name, int spacing);
    QGridLayout *blockGrid(QFrame *block, const QString &name);
    QWidget *buildPartyBlock(QWidget *parent, const QString &party);
    QWidget *buildHeadingBlock(QWidget *parent);
    QWidget *buildTotals(QWidget *parent);
    QWidget *buildFooter(QWidget *parent);
    // The pages of lines: the form's part quotes::linesPart.
    void buildPages(QWidget *host);
    void finishBlocks();
    void configureArchive();
    void connectInputRules();

    static void styleAmount(QLabel *amount, int width);
    QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &icon);

    void clearTotals();
    // The customer find over the quote; the customer chosen fills the customer block.
    void importCustomer();
    void openEventDetails();
    void openNumbering();
    void openLogo();
    void clearIssuer();

    QString year() const;

    std::unique_ptr<FormBuilder> m_form;
    quotes::EventDetails m_event;
    QLabel *lblAvvisoAllergeni = nullptr;
    QLabel *lblMargine = nullptr;
    std::array<LineControls, 30> m_lines;
    std::array<QFrame *, 6> m_pages{};
    QStackedLayout *m_pageStack = nullptr;
    QLineEdit *m_percIva = nullptr;
    std::array<QLabel *, 5> m_totals{};
    QComboBox *m_provDitta = nullptr;
    QComboBox *m_provCliente = nullptr;
    QList<QWidget *> m_hintClearers;
};
