#include "customers/DuplicateCustomers.h"

#include "archive/RecordFile.h"
#include "customers/CustomerRecord.h"

namespace customers {

namespace {

struct Fields
{
    int name, taxCode, vat, email;
};

const Fields &fields()
{
    static const Fields f = [] {
        const RecordLayout &l = customerLayout();
        return Fields{l.field("Ditta"), l.field("CodFisc"), l.field("PartitaIva"),
                      l.field("Email")};
    }();
    return f;
}

QString nameKey(const QString &text)
{
    return text.simplified().toCaseFolded();
}

QString codeKey(const QString &text)
{
    QString key;
    key.reserve(text.size());
    for (QChar c : text)
        if (!c.isSpace())
            key.append(c.toUpper());
    return key;
}

QString emailKey(const QString &text)
{
    return text.trimmed().toCaseFolded();
}

template <class Card> Identity identityOf(const Card &card)
{
    const Fields &f = fields();
    return {nameKey(card.text(f.name)), codeKey(card.text(f.taxCode)), codeKey(card.text(f.vat)),
            emailKey(card.text(f.email))};
}

// Whether a stored field can hold the key at all: empty fields never match, and a field with
// fewer bytes than the key has characters (one byte each) cannot hold it. A cheap sieve, so that
// only a few fields of a large archive are decoded.
bool mayHold(QByteArrayView trimmed, const QString &key)
{
    return !key.isEmpty() && !trimmed.isEmpty() && trimmed.size() >= key.size();
}

} // namespace

Identity Identity::of(const Record &card)
{
    return identityOf(card);
}

Identity Identity::of(const RecordView &card)
{
    return identityOf(card);
}

bool needsDuplicateCheck(const Record &card, const QByteArray &read)
{
    if (read.isEmpty())
        return true;
    return !(Identity::of(card) == Identity::of(Record(customerLayout(), read)));
}

std::optional<Duplicate> findDuplicate(const Identity &card, qint64 own)
{
    const Fields &f = fields();
    std::optional<Duplicate> best;
    const auto consider = [&](Duplicate::Kind kind, qint64 p, const RecordView &r) {
        if (!best || kind < best->kind)
            best = Duplicate{kind, r.text(f.name), p};
    };
    RecordFile(archivePath(), customerLayout()).scan([&](qint64 p, const RecordView &r) {
        if (p == own)
            return true;
        if (mayHold(r.trimmedBytes(f.taxCode), card.taxCode) &&
            codeKey(r.text(f.taxCode)) == card.taxCode) {
            consider(Duplicate::Kind::TaxCode, p, r);
            return false; // nothing comes before a tax code
        }
        if (best && best->kind <= Duplicate::Kind::Vat)
            return true;
        if (mayHold(r.trimmedBytes(f.vat), card.vat) && codeKey(r.text(f.vat)) == card.vat) {
            consider(Duplicate::Kind::Vat, p, r);
            return true;
        }
        if (best && best->kind <= Duplicate::Kind::Email)
            return true;
        if (mayHold(r.trimmedBytes(f.email), card.email) &&
            emailKey(r.text(f.email)) == card.email) {
            consider(Duplicate::Kind::Email, p, r);
            return true;
        }
        if (best)
            return true;
        if (mayHold(r.trimmedBytes(f.name), card.name) && nameKey(r.text(f.name)) == card.name)
            consider(Duplicate::Kind::Name, p, r);
        return true;
    });
    return best;
}

QString duplicateQuestion(const Duplicate &duplicate)
{
    QString what;
    switch (duplicate.kind) {
    case Duplicate::Kind::TaxCode:
        what = QStringLiteral("lo stesso codice fiscale");
        break;
    case Duplicate::Kind::Vat:
        what = QStringLiteral("la stessa partita IVA");
        break;
    case Duplicate::Kind::Email:
        what = QStringLiteral("lo stesso indirizzo e-mail");
        break;
    case Duplicate::Kind::Name:
        what = QStringLiteral("lo stesso nome");
        break;
    }
    return QStringLiteral("Esiste già un cliente con %1: %2 (scheda %3).\r\n\r\nSalvare comunque "
                          "questa scheda?")
        .arg(what, duplicate.name.trimmed(), QString::number(duplicate.position));
}

} // namespace customers
