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

// Most stored fields are plain ASCII, where code page 1252 is ASCII and the three keys above come
// down to byte rules: blanks are the space and the tab to the carriage return, the capitals and
// small letters are A-Z and a-z. Those fields are compared with the key on their bytes, without
// decoding them or making a string; any other field goes the long way.
bool asciiBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

char asciiUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool allAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

QByteArrayView trimBlanks(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && asciiBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && asciiBlank(bytes.back()))
        bytes.chop(1);
    return bytes;
}

// codeKey of ASCII bytes equals key.
bool asciiCodeIs(QByteArrayView field, QByteArrayView key)
{
    qsizetype k = 0;
    for (char c : field) {
        if (asciiBlank(c))
            continue;
        if (k == key.size() || asciiUpper(c) != key[k])
            return false;
        ++k;
    }
    return k == key.size();
}

// emailKey of ASCII bytes equals key.
bool asciiEmailIs(QByteArrayView field, QByteArrayView key)
{
    field = trimBlanks(field);
    if (field.size() != key.size())
        return false;
    for (qsizetype i = 0; i < field.size(); ++i)
        if (asciiLower(field[i]) != key[i])
            return false;
    return true;
}

// nameKey of ASCII bytes equals key: blanks collapsed to one space, small letters.
bool asciiNameIs(QByteArrayView field, QByteArrayView key)
{
    qsizetype k = 0;
    bool blank = false;
    for (char c : trimBlanks(field)) {
        if (asciiBlank(c)) {
            blank = true;
            continue;
        }
        if (blank) {
            if (k == key.size() || key[k] != ' ')
                return false;
            ++k;
            blank = false;
        }
        if (k == key.size() || asciiLower(c) != key[k])
            return false;
        ++k;
    }
    return k == key.size();
}

// A key of the card being saved, with its bytes when it is all ASCII (an ASCII field, whose key is
// ASCII too, can match no other).
struct Key
{
    explicit Key(const QString &key)
        : text(key), ascii(key.toLatin1()),
          isAscii(allAscii(ascii) && QString::fromLatin1(ascii) == key)
    {
    }
    QString text;
    QByteArray ascii;
    bool isAscii;
};

// Whether the stored field (its trimmed bytes) has the key: ascii on an ASCII field, the key made
// from the decoded text otherwise.
bool holds(QByteArrayView field, const Key &key, bool (*ascii)(QByteArrayView, QByteArrayView),
           QString (*keyOf)(const QString &), const RecordView &r, int f)
{
    if (!mayHold(field, key.text))
        return false;
    if (allAscii(field))
        return key.isAscii && ascii(field, key.ascii);
    return keyOf(r.text(f)) == key.text;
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
    const Key taxCode(card.taxCode), vat(card.vat), email(card.email), name(card.name);
    RecordFile(archivePath(), customerLayout()).scan([&](qint64 p, const RecordView &r) {
        if (p == own)
            return true;
        if (holds(r.trimmedBytes(f.taxCode), taxCode, asciiCodeIs, codeKey, r, f.taxCode)) {
            consider(Duplicate::Kind::TaxCode, p, r);
            return false; // nothing comes before a tax code
        }
        if (best && best->kind <= Duplicate::Kind::Vat)
            return true;
        if (holds(r.trimmedBytes(f.vat), vat, asciiCodeIs, codeKey, r, f.vat)) {
            consider(Duplicate::Kind::Vat, p, r);
            return true;
        }
        if (best && best->kind <= Duplicate::Kind::Email)
            return true;
        if (holds(r.trimmedBytes(f.email), email, asciiEmailIs, emailKey, r, f.email)) {
            consider(Duplicate::Kind::Email, p, r);
            return true;
        }
        if (best)
            return true;
        if (holds(r.trimmedBytes(f.name), name, asciiNameIs, nameKey, r, f.name))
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
