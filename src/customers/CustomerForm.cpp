/*
 * Describes the customer card once, as a static list of entries. Each field entry has a caption, a
 * place inside one of five sections, optional text hooks and an Enter number. The list also holds
 * the buttons beside some fields and six hidden attachment entries. Small helpers turn a section,
 * an x, a row index and a width into a place. They also wrap the shared input rules from
 * CustomerRecord as plain text hooks, so the window and the record rules treat typed text alike.
 */
#include "customers/CustomerForm.h"

#include "core/ProvinceCodes.h"
#include "customers/CustomerRecord.h"

namespace customers {

namespace {

using form::Field;
using form::Keys;
using form::Kind;
using form::Place;

// Wraps applyRule so that a field's whileTyping and onExit hooks can take a plain function of the
// text.
QString capitals(const QString &text)
{
    return applyRule(InputRule::Capitals, text);
}

// The same wrapping for the trim-only rule, which Fax and Email use.
QString noOuterBlanks(const QString &text)
{
    return applyRule(InputRule::NoOuterBlanks, text);
}

constexpr int x0 = 66; // the left edge of the fields, right of the section's picture

// The top of row r's control inside its section (its caption 18 pixels above).
constexpr int row(int r)
{
    // Rows are 48 pixels apart: row(0) = 26, row(1) = 74 and row(2) = 122, so row 1's caption sits
    // at 56.
    return 26 + 48 * r;
}

Place at(const char *section, int x, int r, int width)
{
    // Place::at gets the section, x, top and width, with a fixed height of 26 for every field
    // placed this way.
    return Place::at(section, x, row(r), width, 26);
}

// A check button right of its field, as high as the field.
Field checkButton(const char *name, const char *hint, const char *section, int x, int r)
{
    // Placed one pixel higher and 28 pixels tall, the button overhangs its 26-pixel field by one
    // pixel at the top and bottom, so the two line up.
    return {.place = Place::at(section, x, row(r) - 1, 28, 28),
            .kind = Kind::Button,
            .hint = hint,
            .name = name,
            .icon = ":/quotes/check.svg"};
}

} // namespace

const form::Description &customerForm()
{
    // Built once, on the first call. Widths are set so each full row ends at x0 + 786 = 852, with
    // 12-pixel gaps; address row 1, for example, is 260 + 12 + 430 + 12 + 72 = 786. Enter numbers
    // run from 1 to 24 in reading order. ProvRes lists the province codes, 16 visible at a time.
    // CodFisc, Iban and ProvRes get capitals, Fax and Email lose outer blanks, and Carta and
    // PartitaIva take digit keys, as inputRule decides. Each check button starts 4 pixels right of
    // its field: CodFisc ends at 286, and its button starts at 290.
    static const form::Description description{{
        // (1) Name, company, residence, payment.
        {.field = "Ditta",
         .caption = "Cognome e nome:",
         .place = at("shpSezione1", x0, 0, 380),
         .enter = 1},
        {.field = "Titolare",
         .caption = "Denominazione Ditta:",
         .place = at("shpSezione1", x0 + 392, 0, 394),
         .enter = 2},
        {.field = "Recapito",
         .caption = "Recapito preferenziale:",
         .place = at("shpSezione1", x0, 1, 260),
         .enter = 3},
        {.field = "IndirizzoRes",
         .caption = "Via / Piazza e numero civico:",
         .place = at("shpSezione1", x0 + 272, 1, 430),
         .enter = 4},
        {.field = "ProvRes",
         .caption = "Prov.",
         .place = at("shpSezione1", x0 + 714, 1, 72),
         .kind = Kind::List,
         .whileTyping = capitals,
         .onExit = capitals,
         .enter = 5,
         .values = [] { return brisvola::provinceCodes(); },
         .visibleItems = 16,
         .noSelectionOnFocus = true},
        {.field = "ComuneRes",
         .caption = "Città:",
         .place = at("shpSezione1", x0, 2, 260),
         .enter = 6},
        {.field = "CapRes",
         .caption = "CAP:",
         .place = at("shpSezione1", x0 + 272, 2, 80),
         .enter = 7},
        {.field = "Pagamento",
         .caption = "Modalità di pagamento:",
         .place = at("shpSezione1", x0 + 364, 2, 422),
         .enter = 8},

        // (2) Phones, PEC and e-mail.
        {.field = "TelCasa",
         .caption = "Tel. casa:",
         .place = at("shpSezione2", x0, 0, 254),
         .enter = 9},
        {.field = "TelUff",
         .caption = "Tel. ufficio:",
         .place = at("shpSezione2", x0 + 266, 0, 254),
         .enter = 10},
        {.field = "TelCel",
         .caption = "Tel. cellulare:",
         .place = at("shpSezione2", x0 + 532, 0, 254),
         .enter = 11},
        {.field = "Fax",
         .caption = "PEC:",
         .place = at("shpSezione2", x0, 1, 340),
         .whileTyping = noOuterBlanks,
         .enter = 12},
        {.field = "Email",
         .caption = "E-mail:",
         .place = at("shpSezione2", x0 + 384, 1, 362),
         .whileTyping = noOuterBlanks,
         .onExit = noOuterBlanks,
         .enter = 13},
        {.place = Place::at("shpSezione2", x0 + 756, row(1) - 1, 28, 28),
         .kind = Kind::Button,
         .hint = "Invia una e-mail all'indirizzo indicato.",
         .name = "btnEmail",
         .icon = ":/shell/email.svg"},

        // (3) Tax and bank data with their check buttons.
        {.field = "CodFisc",
         .caption = "Codice fiscale:",
         .place = at("shpSezione3", x0, 0, 220),
         .whileTyping = capitals,
         .enter = 14},
        checkButton("btnCodFisc", "Controlla il codice fiscale.", "shpSezione3", x0 + 224, 0),
        {.field = "Carta",
         .caption = "Carta di credito n.",
         .place = at("shpSezione3", x0 + 266, 0, 260),
         .keys = Keys::Digits,
         .enter = 15},
        checkButton("btnCarta", "Controlla il numero di carta di credito.", "shpSezione3", x0 + 530,
                    0),
        {.field = "ScadeCarta",
         .caption = "Scadenza:",
         .place = at("shpSezione3", x0 + 572, 0, 214),
         .enter = 16},
        {.field = "PartitaIva",
         .caption = "Partita IVA:",
         .place = at("shpSezione3", x0, 1, 220),
         .keys = Keys::Digits,
         .enter = 17},
        checkButton("btnPartitaIva", "Controlla il numero di partita IVA.", "shpSezione3", x0 + 224,
                    1),
        {.field = "Iban",
         .caption = "IBAN:",
         .place = at("shpSezione3", x0 + 266, 1, 380),
         .whileTyping = capitals,
         .enter = 18},
        checkButton("btnIban", "Controlla l'IBAN.", "shpSezione3", x0 + 650, 1),

        // (4) Requests, intolerances, preferences.
        {.field = "Articoli",
         .caption = "Segnalazioni del cliente:",
         .place = at("shpSezione4", x0, 0, 388),
         .enter = 19},
        {.field = "Offerte",
         .caption = "Intolleranze alimentari:",
         .place = at("shpSezione4", x0 + 398, 0, 388),
         .enter = 20},
        {.field = "Ordine",
         .caption = "Preferenze:",
         .place = at("shpSezione4", x0, 1, 786),
         .enter = 21},

        // (5) Pending issues with the re-contact flag (in the tab order, not in the Enter
        // chain), notes.
        {.field = "Questioni",
         .caption = "Questioni in sospeso:",
         .place = at("shpSezione5", x0, 0, 600),
         .enter = 22},
        {.field = "Ricontatta",
         .caption = "Da ricontattare",
         .place = at("shpSezione5", x0 + 614, 0, 172),
         .kind = Kind::Check,
         .hint = "Annota che il Cliente è da ricontattare per questioni in sospeso.",
         .enter = 23},
        {.field = "Note", .caption = "Note:", .place = at("shpSezione5", x0, 1, 786), .enter = 24},

        // Hidden state: the attachment slots.
        {.field = "File01", .kind = Kind::Hidden},
        {.field = "File02", .kind = Kind::Hidden},
        {.field = "File03", .kind = Kind::Hidden},
        {.field = "Desc01", .kind = Kind::Hidden},
        {.field = "Desc02", .kind = Kind::Hidden},
        {.field = "Desc03", .kind = Kind::Hidden},
    }};
    // Every caller shares this one static description for the life of the process.
    return description;
}

} // namespace customers
