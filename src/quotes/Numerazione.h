#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The numbering window: the number given to the first quote of a year ("Inizio"). Given the
// settings file (the quote window gives its own), it shows the start kept there and writes the
// start applied into it, staying open with a warning when the file cannot be written; without
// one it reads and writes nothing.
class TfrmNumerazione : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *parent = nullptr, const QString &settingsFile = {});

    QLabel *lblMemory; // holds "preventivi" when opened by the quote window; decides nothing
    QLabel *imgLogo;
    QGroupBox *grpNumerazione;
    QLineEdit *txtInizio;
    QPushButton *btnApplica;
    QPushButton *btnAnnulla;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void txtInizioExit();
    void btnApplicaClick();

    QString m_settingsFile;
};
