/*
 * Qt Test cases for the number-text helpers and for IniFile. Numbers are written and read with a
 * comma as the decimal separator. The tests cover rounding, formatting with floatToStr, parsing
 * with strToFloat from a QString and from CP1252 bytes, the two-decimal amount rule, and INI files
 * saved as CP1252. Each slot with a _data twin is run once per row added there, and QFETCH reads
 * that row's columns by name.
 */
#include "archive/NumberText.h"
#include "core/Cp1252.h"
#include "core/IniFile.h"

#include "FolderSupport.h"

#include <QFile>
#include <QtTest>

using namespace numtext;

// QTest runs the private slots in the order they are declared, each data slot before its test.
class TestNumberText : public QObject
{
    Q_OBJECT
private slots:
    void rounding_data();
    void rounding();
    void toText_data();
    void toText();
    void fromText_data();
    void fromText();
    void amountRule_data();
    void amountRule();
    void amountOfLargeAndTinyValues();
    void iniFiles();
    void iniSaveFailureKeepsFile();
};

void TestNumberText::rounding_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("text");
    // Worked examples of the rounding rule: half up on the double's exact value; a negative value
    // is rounded as the mirror of its absolute value, so an exact amount never moves.
    QTest::newRow("2,34565 to 4") << 2.34565 << 4 << "2,3457";
    QTest::newRow("2,025 to 2 is below the half") << 2.025 << 2 << "2,02";
    QTest::newRow("-2,6 to 0") << -2.6 << 0 << "-3";
    QTest::newRow("-5 to 4 stays exact") << -5.0 << 4 << "-5";
    QTest::newRow("-2,34565 to 4") << -2.34565 << 4 << "-2,3457";
    QTest::newRow("2,346 to 2") << 2.346 << 2 << "2,35";
    QTest::newRow("1,125 to 2") << 1.125 << 2 << "1,13";
    // 1,005 is stored just under the half, so it rounds to 1,00, and floatToStr drops trailing
    // zeros, which leaves "1".
    QTest::newRow("1,005 to 2") << 1.005 << 2 << "1";
    QTest::newRow("12,345678 to 4") << 12.345678 << 4 << "12,3457";
    QTest::newRow("3,375 to 2") << 3.375 << 2 << "3,38";
    QTest::newRow("37,125 to 2") << 37.125 << 2 << "37,13";
    QTest::newRow("47,125 to 2") << 47.125 << 2 << "47,13";
    QTest::newRow("4,375 to 2") << 4.375 << 2 << "4,38";
    QTest::newRow("0,9999 to 2") << 0.9999 << 2 << "1";
    QTest::newRow("12,3456 to 2") << 12.3456 << 2 << "12,35";
    QTest::newRow("0,001 to 2") << 0.001 << 2 << "0";
    QTest::newRow("99,5 to 0") << 99.5 << 0 << "100";
}

void TestNumberText::rounding()
{
    QFETCH(double, x);
    QFETCH(int, n);
    QFETCH(QString, text);
    // The rounded value is checked through its text, so 0,9999 to 2 gives 1,00 and is expected as
    // "1".
    QCOMPARE(floatToStr(R(x, n)), text);
}

void TestNumberText::toText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12.5") << 12.5 << "12,5";
    QTest::newRow("7") << 7.0 << "7";
    QTest::newRow("0") << 0.0 << "0";
    // Negative zero is written without a sign, so it matches plain zero.
    QTest::newRow("negative zero") << -0.0 << "0";
    // The sum is 0,30000000000000004, and writing it at 15 significant digits gives "0,3".
    QTest::newRow("0.1 + 0.2 at 15 digits") << 0.1 + 0.2 << "0,3";
    QTest::newRow("33.75") << 33.75 << "33,75";
    QTest::newRow("-3.5") << -3.5 << "-3,5";
    QTest::newRow("0.9999") << 0.9999 << "0,9999";
}

void TestNumberText::toText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(floatToStr(value), text);
}

void TestNumberText::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,50" << true << 12.5;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("trailing comma") << "7," << true << 7.0;
    QTest::newRow("blanks around") << "  3 " << true << 3.0;
    QTest::newRow("leading zeros") << "007" << true << 7.0;
    QTest::newRow("sign") << "-2,6" << true << -2.6;
    QTest::newRow("exponent") << "1,5E2" << true << 150.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    // A point is refused, because the comma is the only accepted decimal separator; "thousands"
    // fails for the same reason.
    QTest::newRow("point") << "12.50" << false << 0.0;
    QTest::newRow("only comma") << "," << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("currency") << QStringLiteral("€ 5") << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("thousands") << "1.250,00" << false << 0.0;
    // A value beyond the double range is refused instead of being returned as infinity.
    QTest::newRow("overflow") << "1E999" << false << 0.0;
    QTest::newRow("no-break spaces around") << QStringLiteral("\u00A012,5\u00A0") << true << 12.5;
    QTest::newRow("ellipsis after") << QStringLiteral("12\u2026") << false << 0.0;
    QTest::newRow("control character after") << QStringLiteral("12\u0001") << false << 0.0;
    QTest::newRow("200 digits") << QString(200, QLatin1Char('1')) << true
                                << QString(200, QLatin1Char('1')).toDouble();
}

void TestNumberText::fromText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    const auto v = strToFloat(text);
    QCOMPARE(v.has_value(), ok);
    // Plain == demands exact equality, while QCOMPARE on doubles would allow a fuzzy match.
    if (ok)
        QVERIFY(*v == value);
    // A stored field's bytes read as the same number.
    QCOMPARE(strToFloat(QByteArrayView(cp1252::encode(text))), v);
}

void TestNumberText::amountRule_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // An amount with fewer than two decimals is padded to two, and one with more keeps all of
    // them: "3,375" stays "3,375".
    QTest::newRow("none") << "12"
                          << "12,00";
    QTest::newRow("one") << "12,5"
                         << "12,50";
    QTest::newRow("two") << "12,50"
                         << "12,50";
    QTest::newRow("three") << "3,375"
                           << "3,375";
    QTest::newRow("four") << "0,9999"
                          << "0,9999";
}

void TestNumberText::amountRule()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(amountText(in), out);
}

void TestNumberText::amountOfLargeAndTinyValues()
{
    // floatToStr writes these with an exponent; an amount is written out in full so that it reads
    // back as the same number (the rule once made "1e+15,00", which is no number).
    const std::pair<double, const char *> rows[] = {
        {1e15, "1000000000000000,00"},
        {-2.5e16, "-25000000000000000,00"},
        {1e-5, "0,00001"},
        {12.5, "12,50"},
    };
    for (const auto &[value, text] : rows) {
        QCOMPARE(amountText(value), QString::fromLatin1(text));
        // This checks that the full-length text parses back to exactly the same double.
        QCOMPARE(strToFloat(amountText(value)), std::optional<double>(value));
    }
    // 1e300 has 301 integer digits, and with ",00" after them the text is 304 characters.
    QCOMPARE(amountText(1e300).size(), 304);
}

void TestNumberText::iniFiles()
{
    TempProgramFolder folder;
    const QString path = folder.file("Prova.ini");
    {
        // The file does not exist yet, so the status is Missing and lookups give a null string.
        // setValue still adds sections and keys, and save creates the file.
        IniFile missing(path);
        QCOMPARE(missing.status(), IniFile::Status::Missing);
        QCOMPARE(missing.value("Ditta", "Nome"), QString());
        missing.setValue("Ditta", "Ragione sociale", QStringLiteral("Trattoria Già Pronto € 1"));
        missing.setValue("Numerazione", "Inizio", "100");
        QVERIFY(missing.save());
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The text is stored as CP1252 bytes, with à as 0xE0 and € as 0x80.
    QVERIFY(bytes.contains("Ragione sociale=Trattoria Gi\xe0 Pronto \x80 1"));
    f.close();

    IniFile read(path);
    QCOMPARE(read.status(), IniFile::Status::Loaded);
    // Section and key names are matched without regard to case.
    QCOMPARE(read.value("ditta", "RAGIONE SOCIALE"), QStringLiteral("Trattoria Già Pronto € 1"));
    QCOMPARE(read.value("Numerazione", "Inizio"), QStringLiteral("100"));
    // A missing key and a missing section both give a null QString.
    QCOMPARE(read.value("Numerazione", "Assente"), QString());
    QCOMPARE(read.value("Assente", "Inizio"), QString());
}

void TestNumberText::iniSaveFailureKeepsFile()
{
    TempProgramFolder folder;
    IniFile nowhere(folder.file("non/esiste/Prova.ini"));
    nowhere.setValue("A", "B", "C");
    // save returns false when the parent folders do not exist; it does not create them.
    QVERIFY(!nowhere.save());
}

QTEST_GUILESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
