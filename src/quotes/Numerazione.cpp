/*
 * The numbering dialog: one digits-only field of up to five characters for the number of a year's
 * first quote. On each show from code it loads the start from the settings file when one was
 * given, and falls back to "1". Leaving the field normalises its text through normalisedStart.
 * Applica normalises once more, writes the start and closes, or warns and stays open when the
 * write fails.
 */
#include "quotes/Numerazione.h"

#include "archive/DialogParts.h"
#include "archive/FieldChrome.h"
#include "core/Messages.h"
#include "quotes/QuoteSettings.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TfrmNumerazione::TfrmNumerazione(QWidget *parent, const QString &settingsFile)
    : QDialog(parent), m_settingsFile(settingsFile)
{
    setObjectName(QStringLiteral("TfrmNumerazione"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setPixmap(QIcon(QStringLiteral(":/quotes/numerazione.svg")).pixmap(420, 110));

    grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
    txtInizio = new QLineEdit(grpNumerazione);
    txtInizio->setObjectName(QStringLiteral("txtInizio"));
    // Five digits at most, so the start cannot go past 99999.
    txtInizio->setMaxLength(5);
    txtInizio->setFixedWidth(110);
    QFont big = txtInizio->font();
    big.setBold(true);
    big.setPointSize(12);
    txtInizio->setFont(big);
    brisvola::acceptDigitsOnly(txtInizio);
    auto *group = new QHBoxLayout(grpNumerazione);
    group->setContentsMargins(16, 14, 16, 12);
    group->addWidget(txtInizio);
    group->addStretch();
    brisvola::addFocusHighlight(txtInizio, QStringLiteral("effInizio"));

    btnApplica =
        dialogparts::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    btnAnnulla = dialogparts::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    // As an auto-default button, Applica becomes the default only while it has the focus. It is
    // not the default from the start.
    btnApplica->setAutoDefault(true);
    btnApplica->setDefault(false);
    btnAnnulla->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnApplica);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(12);
    layout->addWidget(imgLogo);
    layout->addWidget(grpNumerazione);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    brisvola::setEnterTarget(txtInizio, btnApplica);
    connect(txtInizio, &QLineEdit::editingFinished, this, &TfrmNumerazione::txtInizioExit);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmNumerazione::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNumerazione::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    // Without a settings file nothing is read, and the field keeps whatever it held.
    if (!m_settingsFile.isEmpty())
        txtInizio->setText(quotes::readNumbering(m_settingsFile).start);
    // An empty start, whether from the file or because there is no file, shows as "1".
    if (txtInizio->text().isEmpty())
        txtInizio->setText(QStringLiteral("1"));
    // The focus goes to the field, so the user can type the number at once.
    txtInizio->setFocus();
}

void TfrmNumerazione::txtInizioExit()
{
    txtInizio->setText(quotes::normalisedStart(txtInizio->text()));
}

void TfrmNumerazione::btnApplicaClick()
{
    // The field may still have the focus: its exit rule runs first.
    txtInizioExit();
    // With no settings file the start is not written anywhere, and Applica just closes the dialog.
    if (!m_settingsFile.isEmpty() && !quotes::writeStart(m_settingsFile, txtInizio->text())) {
        brisvola::showMessage(this, brisvola::MessageKind::Warning, quotes::settingsWriteMessage);
        return;
    }
    accept();
}
