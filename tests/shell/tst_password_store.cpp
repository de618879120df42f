// The password store: scrambling, login and change of password, without windows.
#include "FolderSupport.h"

#include "core/Crypt.h"
#include "core/IniFile.h"
#include "core/PasswordStore.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace brisvola;
using password::ChangeResult;
using password::LoginResult;

// Lets the two result enums travel through QTest data columns and QFETCH, which need declared
// metatypes.
Q_DECLARE_METATYPE(LoginResult)
Q_DECLARE_METATYPE(ChangeResult)

namespace {

// False when the store cannot be saved.
[[nodiscard]] bool writeStoreValue(const QString &value)
{
    // Puts the value under [Accesso] Valore of the store file in the current program folder, where
    // checkLogin and changePassword look. It returns save()'s result so the caller can fail the
    // test when the folder refuses the write.
    IniFile store(programFile(password::storeFileName));
    store.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"), value);
    return store.save();
}

QString storeValue()
{
    // Builds a new IniFile on each call, so the value is the one the last save left in the file.
    return IniFile(programFile(password::storeFileName))
        .value(QStringLiteral("Accesso"), QStringLiteral("Valore"));
}

} // namespace

// Each test that touches a store first makes a TempProgramFolder, and the store is then written
// and read inside it.
class TestPasswordStore : public QObject
{
    Q_OBJECT

private slots:
    // Scramble turns each character into two upper-case hexadecimal digits, and Unscramble
    // reverses this exactly. The 20-character Latin-1 string below gives 40 digits, and the empty
    // string maps to itself both ways.
    void scrambling()
    {
        QCOMPARE(Crypt::Scramble(QString()), QString());
        QCOMPARE(Crypt::Unscramble(QString()), QString());
        const QString latin = QStringLiteral("PASSWORD È ÿ 123 !\"#");
        const QString hex = Crypt::Scramble(latin);
        QCOMPARE(hex.size(), latin.size() * 2);
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]*$")).match(hex).hasMatch());
        QCOMPARE(Crypt::Unscramble(hex), latin);
        // Lower-case hexadecimal digits read the same; a last odd digit is ignored.
        QCOMPARE(Crypt::Unscramble(hex.toLower()), latin);
        // 41 digits are read as 20 characters; the lone 41st digit is dropped.
        QCOMPARE(Crypt::Unscramble(hex + QLatin1Char('7')), latin);
        // The store of every installation: the key arithmetic keeps the low 16 bits (its
        // products exceed an int; the sanitize build stops on a signed overflow there).
        QCOMPARE(Crypt::Scramble(QStringLiteral("BENVENUTITUTTI")),
                 QStringLiteral("A124701289FAF4F9B16610E3E623"));
        // These are the 28 digits of the 14-character initial password, the same value
        // installedStore reads from the shipped store. Pinning them guards the key arithmetic
        // against any change.
        QCOMPARE(Crypt::Unscramble(QStringLiteral("A124701289FAF4F9B16610E3E623")),
                 QStringLiteral("BENVENUTITUTTI"));
    }

    // The shipped unins000.dll is read as an ini file. Its Valore must be 28 digits that
    // unscramble to the initial password.
    void installedStore()
    {
        // The store the build puts beside the program holds the initial password.
        const IniFile store(QStringLiteral(BRISVOLA_PROGRAM_FOLDER "/unins000.dll"));
        QCOMPARE(store.status(), IniFile::Status::Loaded);
        const QString value = store.value(QStringLiteral("Accesso"), QStringLiteral("Valore"));
        QCOMPARE(value.size(), 28);
        QCOMPARE(Crypt::Unscramble(value), QStringLiteral("BENVENUTITUTTI"));

        // With the program folder set to the build's folder by installed, checkLogin reads that
        // shipped store. Mixed case with blanks around is still accepted.
        const ProgramFolderAt installed(QStringLiteral(BRISVOLA_PROGRAM_FOLDER));
        QCOMPARE(password::checkLogin(QStringLiteral(" BenvenutiTutti ")), LoginResult::Accepted);
    }

    // Typed text is trimmed, and only a to z are upper-cased, before it is compared with the
    // unscrambled stored value, which is itself trimmed (last row). A missing file or key counts
    // only as a wrong password; just a non-hexadecimal value such as "4G21" is a read error. With
    // "CAFFè" stored, "caffè" upper-cases to "CAFFè" and matches, while "CAFFÈ" keeps È, which
    // differs from è.
    void login_data()
    {
        QTest::addColumn<bool>("storeExists");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<LoginResult>("expected");
        const QString welcome = Crypt::Scramble(QStringLiteral("BENVENUTITUTTI"));
        QTest::newRow("lower case") << true << welcome << "benvenutitutti" << LoginResult::Accepted;
        QTest::newRow("mixed case, blanks around")
            << true << welcome << "  BenvenutiTutti \t" << LoginResult::Accepted;
        QTest::newRow("upper case") << true << welcome << "BENVENUTITUTTI" << LoginResult::Accepted;
        QTest::newRow("blank inside") << true << welcome << "benvenuti tutti" << LoginResult::Wrong;
        QTest::newRow("wrong") << true << welcome << "benvenuto" << LoginResult::Wrong;
        QTest::newRow("missing store")
            << false << QString() << "benvenutitutti" << LoginResult::Wrong;
        QTest::newRow("missing key") << true << QString() << "benvenutitutti" << LoginResult::Wrong;
        QTest::newRow("odd last digit ignored") << true << welcome + "A"
                                                << "benvenutitutti" << LoginResult::Accepted;
        QTest::newRow("not hexadecimal") << true << "4G21"
                                         << "benvenutitutti" << LoginResult::ReadError;
        // Only a to z are upper-cased: accented letters must be typed as stored.
        QTest::newRow("accented letter as stored")
            << true << Crypt::Scramble(QStringLiteral("CAFFè")) << "caffè" << LoginResult::Accepted;
        QTest::newRow("accented letter upper-cased")
            << true << Crypt::Scramble(QStringLiteral("CAFFè")) << "CAFFÈ" << LoginResult::Wrong;
        QTest::newRow("stored with blanks around")
            << true << Crypt::Scramble(QStringLiteral("  SEGRETO ")) << "segreto"
            << LoginResult::Accepted;
    }

    void login()
    {
        QFETCH(bool, storeExists);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(LoginResult, expected);
        // A fresh folder for every row, so no row sees a store left by another.
        TempProgramFolder folder;
        if (storeExists) {
            IniFile store(programFile(password::storeFileName));
            // The unrelated section makes the file exist even when no Valore is written. The
            // "missing key" row therefore tests a present file that lacks the key, not a missing
            // file.
            store.setValue(QStringLiteral("Altro"), QStringLiteral("Chiave"), QStringLiteral("1"));
            if (!stored.isEmpty())
                store.setValue(QStringLiteral("Accesso"), QStringLiteral("Valore"), stored);
            QVERIFY(store.save());
        }
        QCOMPARE(password::checkLogin(typed), expected);
    }

    // Each result has a fixed text; messageFor is overloaded for both LoginResult and
    // ChangeResult.
    void messages()
    {
        QCOMPARE(password::messageFor(LoginResult::Wrong),
                 QStringLiteral("Attenzione: password errata."));
        QCOMPARE(password::messageFor(LoginResult::ReadError),
                 QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                "lettura della password. Si consiglia di reinstallare il "
                                "software."));
        QCOMPARE(password::messageFor(ChangeResult::Failed),
                 QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                "modifica della password. Si consiglia di reinstallare il "
                                "software."));
        QCOMPARE(password::messageFor(ChangeResult::WrongOld),
                 QStringLiteral("Attenzione: vecchia password errata."));
        QCOMPARE(password::messageFor(ChangeResult::NotConfirmed),
                 QStringLiteral("Attenzione: la nuova password non è stata confermata "
                                "correttamente. E' necessario reinserire entrambi i valori."));
        QCOMPARE(password::messageFor(ChangeResult::Changed),
                 QStringLiteral("Modifica della password completata con successo."));
    }

    // The old password is checked as at login. The new one and its confirmation are trimmed and
    // must then match exactly, case included ("tavola8" against "Tavola8" fails). After a change
    // the password logs in in any a-to-z case, so "Tavola8" works after " tavola8 " was set. 255
    // characters are accepted and 256 refused, as are characters beyond Latin-1 and a blank
    // password. é is not upper-cased, so "PERCHé" logs in after "perché".
    void change_data()
    {
        QTest::addColumn<QString>("oldTyped");
        QTest::addColumn<QString>("newTyped");
        QTest::addColumn<QString>("confirmTyped");
        QTest::addColumn<ChangeResult>("expected");
        QTest::addColumn<QString>("validAfter"); // the password that logs in afterwards
        QTest::newRow("changed") << " Benvenutitutti"
                                 << "Nuova Chiave"
                                 << "Nuova Chiave" << ChangeResult::Changed << "NUOVA CHIAVE";
        QTest::newRow("confirmation trimmed") << "benvenutitutti"
                                              << " tavola8 "
                                              << "tavola8  " << ChangeResult::Changed << "Tavola8";
        QTest::newRow("wrong old") << "benvenuti"
                                   << "tavola8"
                                   << "tavola8" << ChangeResult::WrongOld << "benvenutitutti";
        QTest::newRow("confirmation differs in case only")
            << "benvenutitutti"
            << "tavola8"
            << "Tavola8" << ChangeResult::NotConfirmed << "benvenutitutti";
        QTest::newRow("confirmation differs")
            << "benvenutitutti"
            << "tavola8"
            << "tavola9" << ChangeResult::NotConfirmed << "benvenutitutti";
        QTest::newRow("255 characters")
            << "benvenutitutti" << QString(255, QLatin1Char('x')) << QString(255, QLatin1Char('x'))
            << ChangeResult::Changed << QString(255, QLatin1Char('X'));
        QTest::newRow("256 characters")
            << "benvenutitutti" << QString(256, QLatin1Char('x')) << QString(256, QLatin1Char('x'))
            << ChangeResult::Unsupported << "benvenutitutti";
        QTest::newRow("beyond Latin-1")
            << "benvenutitutti"
            << "prezzo€"
            << "prezzo€" << ChangeResult::Unsupported << "benvenutitutti";
        // A blank password could never be typed at the login again: refused, the old one stays.
        QTest::newRow("blank") << "benvenutitutti"
                               << "  "
                               << " " << ChangeResult::Unsupported << "benvenutitutti";
        QTest::newRow("Latin-1 accents") << "benvenutitutti"
                                         << "perché"
                                         << "perché" << ChangeResult::Changed << "PERCHé";
    }

    void change()
    {
        QFETCH(QString, oldTyped);
        QFETCH(QString, newTyped);
        QFETCH(QString, confirmTyped);
        QFETCH(ChangeResult, expected);
        QFETCH(QString, validAfter);
        TempProgramFolder folder;
        // Every row starts from the initial password in the store.
        QVERIFY(writeStoreValue(Crypt::Scramble(QStringLiteral("BENVENUTITUTTI"))));

        QCOMPARE(password::changePassword(oldTyped, newTyped, confirmTyped), expected);
        // For a refused change validAfter is the initial password, so this proves the old one
        // still works; for a success it is the new password typed in another case.
        QCOMPARE(password::checkLogin(validAfter), LoginResult::Accepted);
        // On success the initial password must stop working, and the file must hold the scrambled
        // form of exactly what normalised() makes of the new text.
        if (expected == ChangeResult::Changed) {
            QCOMPARE(password::checkLogin(QStringLiteral("benvenutitutti")), LoginResult::Wrong);
            QCOMPARE(storeValue(), Crypt::Scramble(password::normalised(newTyped)));
        }
    }

    void changeWithMissingStore()
    {
        // Without a store no old password is right, and no store is made.
        TempProgramFolder folder;
        QCOMPARE(
            password::changePassword(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("y")),
            ChangeResult::WrongOld);
        QVERIFY(!QFile::exists(programFile(password::storeFileName)));
    }

    // "XYZ0" is not hexadecimal, so the stored password cannot be read. The change reports Failed
    // rather than WrongOld and leaves the value as it was.
    void changeOfUnreadableStore()
    {
        TempProgramFolder folder;
        QVERIFY(writeStoreValue(QStringLiteral("XYZ0")));
        QCOMPARE(
            password::changePassword(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("b")),
            ChangeResult::Failed);
        QCOMPARE(storeValue(), QStringLiteral("XYZ0"));
    }

    void unwritableStoreKeepsOldPassword()
    {
        TempProgramFolder folder;
        QVERIFY(writeStoreValue(Crypt::Scramble(QStringLiteral("BENVENUTITUTTI"))));
        // ReadOnlyPath makes the folder read-only while it lives. writable() reports when the file
        // system still lets writes through; the failure cannot then be provoked, so the test is
        // skipped.
        ReadOnlyPath readOnly(folder.path());
        if (readOnly.writable())
            QSKIP("this file system lets the test write into a read-only folder");
        // The store cannot be saved, so the change reports Failed; the old password keeps logging
        // in and the new one is refused.
        QCOMPARE(password::changePassword(QStringLiteral("benvenutitutti"), QStringLiteral("nuova"),
                                          QStringLiteral("nuova")),
                 ChangeResult::Failed);
        QCOMPARE(password::checkLogin(QStringLiteral("benvenutitutti")), LoginResult::Accepted);
        QCOMPARE(password::checkLogin(QStringLiteral("nuova")), LoginResult::Wrong);
    }
};

QTEST_GUILESS_MAIN(TestPasswordStore)
#include "tst_password_store.moc"
