/*
 * Opens the check windows. Each open function picks a window type and hands it to openCheck, which
 * builds it over the parent, puts the trimmed value in and runs it modally. connectCheckButtons
 * wires a window's named buttons to those functions, reading each field's text at click time.
 */
#include "checks/OpenCheck.h"

#include "archive/ArchiveForm.h"

#include "checks/Carta.h"
#include "checks/CheckRules.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace brisvola::checks {

namespace {
// The window lives on the stack: exec() blocks until it closes, and it is destroyed on return.
template <class Window> void openCheck(QWidget *parent, const QString &value)
{
    Window check(parent);
    check.setValue(value.trimmed());
    check.exec();
}
} // namespace

void openTaxCodeCheck(QWidget *parent, const QString &value)
{
    // The choice is made on the trimmed value, so surrounding blanks do not change which window
    // opens.
    if (isVatNumberLike(value.trimmed()))
        openCheck<TfrmPartitaIva>(parent, value);
    else
        openCheck<TfrmCodFisc>(parent, value);
}

void openVatCheck(QWidget *parent, const QString &value)
{
    openCheck<TfrmPartitaIva>(parent, value);
}

void openIbanCheck(QWidget *parent, const QString &value)
{
    openCheck<TfrmIban>(parent, value);
}

void openCardCheck(QWidget *parent, const QString &value)
{
    openCheck<TfrmCarta>(parent, value);
}

void connectCheckButtons(QWidget *window, std::initializer_list<CheckButton> buttons)
{
    for (const CheckButton &b : buttons) {
        auto *button = archiveform::require<QAbstractButton>(window, QLatin1StringView(b.button));
        auto *field = archiveform::require<QLineEdit>(window, QLatin1StringView(b.field));
        // The function pointer is copied and the field is captured as a pointer, so each click
        // reads the field's current text, not its text when connected.
        const auto open = b.open;
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [window, field, open] { open(window, field->text()); });
    }
}

} // namespace brisvola::checks
