/*
 * Builds the quote window's form description once. It is a list of fields, each with a caption, a
 * place (a grid cell of a block or a slot in a named row), a kind, keyboard rules and an Enter
 * position. One helper lays out both party blocks from two tables of names. The lines come in as a
 * part, and the totals are display fields. quoteForm keeps the result in a function-local static,
 * so the window, the export and the printed quote all read the same captions.
 */
#include "quotes/QuoteForm.h"

#include "core/ProvinceCodes.h"
#include "quotes/QuoteTotals.h"

#include <utility>
#include <vector>

namespace quotes {

namespace {

using form::Field;
using form::Keys;
using form::Kind;
using form::Place;

// Applied while typing: the text upper-cased as it stands.
QString capitals(const QString &text)
{
    return text.toUpper();
}

// Applied when leaving the customer's province: spaces trimmed, then upper case, so " mi " becomes
// "MI".
QString trimmedCapitals(const QString &text)
{
    return text.trimmed().toUpper();
}

// The values offered in both province lists.
QStringList provinces()
{
    return brisvola::provinceCodes();
}

// The names of a party block's fields and rows: the issuer's and the customer's blocks are alike.
struct Party
{
    // All object names as string literals: block is the grid, and the *Row names are the rows
    // built inside it.
    const char *block, *heading, *name, *via, *cap, *citta, *prov, *iva, *codFisc;
    const char *nameRow, *placeRow, *ivaRow, *codFiscRow;
};

const Party issuer = {"panDitta",       "Ditta emittente:", "Ditta",         "ViaDitta",
                      "CapDitta",       "CittaDitta",       "ProvDitta",     "IvaDitta",
                      "CodFiscDitta",   "rowNomeDitta",     "rowCittaDitta", "rowIvaDitta",
                      "rowCodFiscDitta"};
const Party customer = {"panCliente",       "Cliente:",       "Cliente",         "ViaCliente",
                        "CapCliente",       "CittaCliente",   "ProvCliente",     "IvaCliente",
                        "CodFiscCliente",   "rowNomeCliente", "rowCittaCliente", "rowIvaCliente",
                        "rowCodFiscCliente"};

// The first six rows of a party block: name (its caption the block's heading), street, CAP, town
// and province, VAT number and tax code; Enter order from first on.
void partyRows(std::vector<Field> &fields, const Party &p, int first, form::TextRule provinceOnExit)
{
    // The name's caption is the block heading, put in the grid's top-left cell, while the field
    // itself sits in its row.
    fields.push_back({.field = p.name,
                      .caption = p.heading,
                      .place = Place::inRow(p.nameRow),
                      .enter = first,
                      .captionAt = Place::grid(p.block, 0, 0)});
    fields.push_back({.field = p.via,
                      .caption = "Via e numero civico:",
                      .place = Place::grid(p.block, 1, 1),
                      .enter = first + 1});
    fields.push_back({.field = p.cap,
                      .caption = "CAP:",
                      .place = Place::grid(p.block, 2, 1, 1, Qt::AlignLeft, 80),
                      .enter = first + 2});
    fields.push_back({.field = p.citta,
                      .caption = "Città:",
                      .place = Place::inRow(p.placeRow, 0, {}, 1),
                      .enter = first + 3,
                      .captionAt = Place::grid(p.block, 3, 0)});
    // The province is a list of the province codes showing 16 at a time, upper-cased while typed;
    // onExit is the caller's rule, none for the issuer.
    fields.push_back({.field = p.prov,
                      .caption = "Prov.",
                      .place = Place::inRow(p.placeRow, 54),
                      .kind = Kind::List,
                      .whileTyping = capitals,
                      .onExit = provinceOnExit,
                      .enter = first + 4,
                      .values = provinces,
                      .visibleItems = 16,
                      .noSelectionOnFocus = true});
    fields.push_back({.field = p.iva,
                      .caption = "Partita IVA:",
                      .place = Place::inRow(p.ivaRow),
                      .keys = Keys::Number,
                      .enter = first + 5,
                      .captionAt = Place::grid(p.block, 4, 0)});
    fields.push_back({.field = p.codFisc,
                      .caption = "Codice fiscale:",
                      .place = Place::inRow(p.codFiscRow),
                      .whileTyping = capitals,
                      .enter = first + 6,
                      .captionAt = Place::grid(p.block, 5, 0)});
}

// A total worked out by the window, in the totals' row with its caption before it.
Field total(const char *field, const char *caption, const char *row, bool stretchBefore)
{
    // Display fields are worked out by the window, never typed, so they get no Enter position.
    return {.field = field,
            .caption = caption,
            .place = Place::inRow(row, 0, {}, 0, stretchBefore),
            .kind = Kind::Display};
}

form::Description describe()
{
    std::vector<Field> f;
    // (1) The issuer, kept from one quote to the next.
    partyRows(f, issuer, 1, nullptr);
    // partyRows takes Enter positions first to first+6, so the issuer holds 1 to 7, the free
    // fields take 8 and 9, and the customer starts at 10.
    f.push_back({.field = "Libero01",
                 .caption = "Campo libero 1:",
                 .place = Place::grid("panDitta", 6, 1),
                 .enter = 8});
    f.push_back({.field = "Libero02",
                 .caption = "Campo libero 2:",
                 .place = Place::grid("panDitta", 7, 1),
                 .enter = 9});
    // (2) The customer; its province is trimmed as it is left.
    partyRows(f, customer, 10, trimmedCapitals);
    // The customer's rows took 10 to 16, so the references are 17, the number 18, the date 19,
    // terms to IBAN 20 to 22 and the note 23.
    f.push_back({.field = "Riferimenti",
                 .caption = "Riferimenti:",
                 .place = Place::grid("panCliente", 6, 1),
                 .enter = 17});
    // (3) Number, date, terms, bank and IBAN; the last three take the block's width, their
    // captions above them.
    f.push_back({.field = "NumFatt",
                 .caption = "Preventivo n.",
                 .place = Place::inRow("rowNumero", 0, {}, 1),
                 .enter = 18});
    // The date's caption goes into the heading grid, row 1, while the field keeps its own row.
    f.push_back({.field = "Data",
                 .caption = "Data emissione:",
                 .place = Place::inRow("rowData", 96),
                 .enter = 19,
                 .captionAt = Place::grid("panNumFattura", 1, 0)});
    f.push_back({.field = "Pagamento",
                 .caption = "Pagamento:",
                 .place = Place::grid("panNumFattura", 3, 0, 2),
                 .enter = 20,
                 .captionAt = Place::grid("panNumFattura", 2, 0, 2)});
    f.push_back({.field = "Banca",
                 .caption = "Banca d'appoggio:",
                 .place = Place::grid("panNumFattura", 5, 0, 2),
                 .enter = 21,
                 .captionAt = Place::grid("panNumFattura", 4, 0, 2)});
    f.push_back({.field = "Iban",
                 .caption = "IBAN:",
                 .place = Place::grid("panNumFattura", 7, 0, 2),
                 .whileTyping = capitals,
                 .enter = 22,
                 .captionAt = Place::grid("panNumFattura", 6, 0, 2)});
    // (4) The lines, on their pages.
    f.push_back({.kind = Kind::Part, .name = linesPart});
    // (5) The totals: taxable, VAT rate, VAT, with VAT and exempt on one row, the total below.
    f.push_back(total("TotImponibile", "Tot. imponibile:", "rowImporti", false));
    // The VAT rate is the only typed total. Enter from it jumps to txtNote, and plainRule is
    // applied on leaving it.
    f.push_back({.field = "PercIva",
                 .caption = "IVA:",
                 .place = Place::inRow("rowImporti", 48, {}, 0, true),
                 .keys = Keys::Amount,
                 .onExit = plainRule,
                 .textAlign = Qt::AlignRight,
                 .unit = "%",
                 .enterTo = "txtNote"});
    f.push_back(total("TotImposta", "Tot. imposta:", "rowImporti", true));
    f.push_back(total("TotIva", "Tot. IVA inclusa:", "rowImporti", true));
    f.push_back(total("TotEsente", "Tot. esente:", "rowImporti", true));
    // The grand total sits alone in rowTotale, with no stretch before it.
    f.push_back(total("TotFattura", "TOTALE PREVENTIVO:", "rowTotale", false));
    // (6) The note and the pending flag.
    f.push_back({.field = "Note",
                 .caption = "NOTE:",
                 .place = Place::inRow("rowPiede", 0, {}, 1),
                 .enter = 23});
    // The pending flag's object name, chkSaldata, is given here rather than taken from its field.
    f.push_back({.field = "InSospeso",
                 .caption = "In sospeso",
                 .place = Place::inRow("rowPiede"),
                 .kind = Kind::Check,
                 .hint = "Contrassegna come preventivo in sospeso.",
                 .name = "chkSaldata"});
    // Hidden state: the event details (the labels keep the names they have always had).
    for (const auto &[field, name] :
         {std::pair{"TipoEvento", "memVeicolo"}, std::pair{"DataEvento", "memMarca"},
          std::pair{"Acconto", "memColore"}, std::pair{"TotalePersone", "memImmatricolazione"},
          std::pair{"Saldo", "memAlimentazione"}, std::pair{"TotaleTavoli", "memTarga"}})
        f.push_back({.field = field, .kind = Kind::Hidden, .name = name});
    return {.fields = std::move(f), .captionProperty = "caption", .tabAlongEnter = false};
}

} // namespace

const form::Description &quoteForm()
{
    // Built on the first call and kept for every later caller.
    static const form::Description description = describe();
    return description;
}

} // namespace quotes
