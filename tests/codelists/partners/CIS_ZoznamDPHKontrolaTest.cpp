/*
 * Checks partners against zipped lists of VAT payers and of their bank accounts, served by a local
 * HTTPS server. Zip, Platitelia and Ucty make the lists, and TKontrolaKlient::Spusti takes one
 * check from its dialog to its end; the tests then read the messages, the stored states and the
 * XML folder of a temporary home. A list left in that folder stays for the next run within the
 * same test, and the tests of failures and of the dialog depend on it.
 */
#include "PartnerClient.h"
#include "support/QStringPrint.h"
#include "codelists/partners/CIS_ObparPrehlad.h"
#include "codelists/partners/CIS_ZoznamDPHKontrola.h"
#include "support/ProgressRecorder.h"
#include "support/TempHome.h"
#include "support/TestHttpsServer.h"
#include "support/TestZip.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

// A ZIP archive of the members, as bytes.
QByteArray Zip(const QList<std::pair<QString, QByteArray>>& aClenovia) {
  // The folder is deleted on return, so the archive is read into memory first. The file object is
  // declared after the folder and is therefore closed before the folder goes.
  QTemporaryDir dir;
  const QString sCesta = dir.filePath(QStringLiteral("a.zip"));
  ZapisTestZip(sCesta, aClenovia);
  QFile f(sCesta);
  // ASSERT_TRUE cannot be used in a function that returns a value. If the file does not open, the
  // test is marked as failed and the result is empty.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// sDatum is day, month and year without separators: "15122026" is 15 December 2026. With no
// numbers the list is still complete but has no items, which is enough where only its date or its
// place in an archive matters.
QByteArray Platitelia(const QString& sDatum, const QStringList& aIcdph) {
  QByteArray a = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ZoznamSubjektovRegistrovanychkDPH>\r\n<DatumAktualizacieZoznamu>" +
                 sDatum.toLatin1() + "</DatumAktualizacieZoznamu>\r\n<DS_DPHS>\r\n";
  for (const QString& s : aIcdph)
    a += "<ITEM><IC_DPH>" + s.toLatin1() + "</IC_DPH><NAZOV_SUBJEKTU>Firma</NAZOV_SUBJEKTU><OBEC>Nitra</OBEC></ITEM>\r\n";
  return a + "</DS_DPHS>\r\n</ZoznamSubjektovRegistrovanychkDPH>\r\n";
}

// Each item pairs one VAT number with one IBAN, so a payer with two accounts appears twice.
QByteArray Ucty(const QList<std::pair<const char*, const char*>>& aPolozky) {
  QByteArray a = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ZoznamPlatitDPHIBAN><DatumAktualizacieZoznamu>01012026"
                 "</DatumAktualizacieZoznamu><DS_DPH_IBAN>";
  for (const auto& [sIcdph, sIban] : aPolozky)
    a += QByteArray("<ITEM><IC_DPH>") + sIcdph + "</IC_DPH><IBAN>" + sIban + "</IBAN></ITEM>";
  return a + "</DS_DPH_IBAN></ZoznamPlatitDPHIBAN>";
}

// The home folder and the server live as long as the client, so several runs in one test share the
// files on disk and the routes.
struct TKontrolaKlient : TPartnerClient {
  TTempHome home;
  TTrustTestCa ca;
  THttpsServer server;

  // Runs function nFunkcia for the partners, downloading (or not) the path sCesta.
  void Spusti(int nFunkcia, const QList<int>& aPartneri, const QByteArray& sCesta, bool bStahovat = true) {
    // A failed ASSERT leaves only this method, not the test that called it; the test goes on and
    // its later comparisons may fail as a result.
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    ASSERT_TRUE(CreateFunkcia(11, nFunkcia, prehlad, 11));
    ASSERT_TRUE(prehlad->frmParam->FInit(aPartneri)) << t.Messages().toStdString();
    TSYS_DataSet& p = prehlad->frmParam->tblParams;
    // Has to follow FInit: by then the field holds the public address that DialogOffersTheDownload
    // expects, and without this line the check would not go to the test server.
    p.FieldByName(QStringLiteral("URL")).SetAsString(server.Url() + QString::fromLatin1(sCesta));
    // Set in every run, because the dialog's own choice depends on the date of the list on disk.
    p.FieldByName(QStringLiteral("STAHOVAT")).SetAsString(bStahovat ? QStringLiteral("A") : QStringLiteral("N"));
    prehlad->aSubjekty = aPartneri;
    prehlad->nPocetSub = int(aPartneri.size());
    // From here on Spravy returns the messages of this run alone, also when a test calls Spusti
    // repeatedly.
    t.prompter.aMessages.clear();
    prehlad->FOstatne();
    EXPECT_TRUE(prehlad->frmParam->bShowNoError);
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
    EXPECT_TRUE(FreeFunkcia(prehlad));
  }
  QString Xml() const { return home.Path() + QStringLiteral("XML/"); }
};

} // namespace

// The VAT-payer list: a listed Slovak partner is valid, an unlisted one invalid
// with a warning naming it (and a red row); foreign, lower-case and empty VAT
// numbers are passed over. Only the list's own member leaves the archive: a member
// named "../x" is never written.
TEST(CIS_ZoznamDPHKontrola, PayersList) {
  TKontrolaKlient c;
  // One partner for each rule: listed, not listed, foreign, small letters and no VAT number.
  // Partner returns 0 when the save is refused, hence the check for 0 below.
  const QList<int> aPartneri{
      c.Partner(QStringLiteral("00001"), QStringLiteral("Zapísaný"), {{QStringLiteral("icdph"), QStringLiteral("SK2020123456")}}),
      c.Partner(QStringLiteral("00002"), QStringLiteral("Nezapísaný"), {{QStringLiteral("icdph"), QStringLiteral("SK2020999999")}}),
      c.Partner(QStringLiteral("00003"), QStringLiteral("Český"), {{QStringLiteral("icdph"), QStringLiteral("CZ12345678")}}),
      c.Partner(QStringLiteral("00004"), QStringLiteral("Malé"), {{QStringLiteral("icdph"), QStringLiteral("sk2020123456")}}),
      c.Partner(QStringLiteral("00005"), QStringLiteral("Bez IČ DPH"))};
  ASSERT_FALSE(aPartneri.contains(0));
  // Unpacked as named, "../x" would leave the XML folder and land as "x" in the home folder, which
  // is where the test looks for it later. SK1111111111 belongs to none of the partners, so the
  // match is not the first item of the list.
  c.server.Route("/ds_dphs.zip", 200,
                 Zip({{QStringLiteral("../x"), "mimo"}, {QStringLiteral("ds_dphs.xml"),
                                                         Platitelia(QStringLiteral("15122026"), {QStringLiteral("SK1111111111"),
                                                                                                 QStringLiteral("SK2020123456")})}}));
  // Has to exist before the run, as it records the steps while they happen.
  TProgressRecorder priebeh;
  c.Spusti(TCIS_ObparPrehlad::nFunkciaKontrolaDPH, aPartneri, "/ds_dphs.zip");
  // The status bar: the download by its bytes, then the unpacking by percent, each reset.
  const qsizetype nRozbal = priebeh.aKroky.indexOf(QStringLiteral("B100"), 1);
  // Also catches -1, the result when there was no unpacking, before the value is used as an index.
  ASSERT_GT(nRozbal, 1) << priebeh.aKroky.join(u' ').toStdString();
  EXPECT_TRUE(priebeh.aKroky.first().startsWith(u'B'));
  EXPECT_EQ(priebeh.aKroky[nRozbal - 1], QStringLiteral("E"));
  EXPECT_EQ(priebeh.aKroky.mid(nRozbal + 1).join(u' '), QStringLiteral("P100 E"));
  EXPECT_EQ(c.Spravy(), (QStringList{QStringLiteral("Zahájenie kontroly platiteľov DPH ..."),
                                     QStringLiteral("Sťahovanie aktuálneho kontrolného súboru ds_dphs.zip ..."),
                                     QStringLiteral("Sťahovanie súboru ds_dphs.zip bolo úspešne dokončené !"),
                                     QStringLiteral("Rozbalenie súboru ds_dphs.zip ..."),
                                     QStringLiteral("Súbor ds_dphs.zip bol úspešne rozbalený !"),
                                     QStringLiteral("Obchodný partner 00002 - Nezapísaný => IČ DPH SK2020999999 je neplatné !"),
                                     QStringLiteral("Kontrola platiteľov DPH bola úspešne vykonaná !")}));
  QStringList aStavy;
  for (int n : aPartneri)
    aStavy << c.Stav(n).left(2);
  // "N+" and "N-" share the letter, and only the sign tells a number found invalid from one that
  // was passed over.
  EXPECT_EQ(aStavy, (QStringList{QStringLiteral("A+"), QStringLiteral("N+"), QStringLiteral("N-"), QStringLiteral("N-"),
                                 QStringLiteral("N-")}));
  // The two partners with a Slovak number in capitals; the three passed over must not get a date.
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri WHERE icdph_datum_kontroly::date = current_date")).toInt(), 2);
  EXPECT_FALSE(QFile::exists(c.home.Path() + QStringLiteral("x")));
  // The folder must hold nothing but the list, so the downloaded archive has to be gone after the
  // unpacking.
  EXPECT_EQ(QDir(c.Xml()).entryList(QDir::Files), QStringList{QStringLiteral("ds_dphs.xml")});

  // The colour comes from the stored state, so a new overview is loaded after the check. Rows 0
  // and 1 are the listed and the unlisted partner.
  TCIS_ObparPrehlad prehlad;
  prehlad.nTriedaG = 11;
  prehlad.nZlozkaG = 11;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  EXPECT_EQ(prehlad.StylRiadku(0), TGridRowStyle::Default);
  EXPECT_EQ(prehlad.StylRiadku(1), TGridRowStyle::Red);
}

// The accounts list: the pair of VAT number and IBAN must be listed together; an
// IBAN stored with blanks is compared and named without them; a partner without
// an IBAN is passed over.
TEST(CIS_ZoznamDPHKontrola, AccountsList) {
  TKontrolaKlient c;
  // All three partners share one listed VAT number, so only the IBAN can make their results
  // differ.
  const QString sIcdph = QStringLiteral("SK2020123456");
  const QList<int> aPartneri{
      c.Partner(QStringLiteral("00001"), QStringLiteral("Medzery"), {{QStringLiteral("icdph"), sIcdph}}),
      c.Partner(QStringLiteral("00002"), QStringLiteral("Iný účet"), {{QStringLiteral("icdph"), sIcdph},
                                                                          {QStringLiteral("iban"), QStringLiteral("SK2802000000192000145399")}}),
      c.Partner(QStringLiteral("00003"), QStringLiteral("Bez IBAN"), {{QStringLiteral("icdph"), sIcdph}})};
  ASSERT_FALSE(aPartneri.contains(0));
  // Written by SQL instead of through the form, so that the blanks are certain to be in the
  // column. Without them it is the first IBAN of the list below.
  c.t.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET iban = 'SK31 1200 0000 1987 4263 7541' WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), aPartneri[0]}});
  // Two accounts under the same VAT number. The IBAN of partner 00002 is neither of them, so it
  // must be refused although its VAT number is listed.
  c.server.Route("/iban.zip", 200,
                 Zip({{QStringLiteral("ds_dph_iban.xml"), Ucty({{"SK2020123456", "SK3112000000198742637541"},
                                                                {"SK2020123456", "SK5900000000000000000001"}})}}));
  c.Spusti(TCIS_ObparPrehlad::nFunkciaKontrolaUctov, aPartneri, "/iban.zip");
  EXPECT_TRUE(c.Spravy().contains(
      QStringLiteral("Obchodný partner 00002 - Iný účet => IBAN číslo \"SK2802000000192000145399\" je neplatné !")));
  EXPECT_EQ(c.Spravy().last(), QStringLiteral("Kontrola bankových účtov platiteľov DPH bola úspešne vykonaná !"));
  // The last two characters of Stav are the account pair, the one this check writes.
  EXPECT_EQ(c.Stav(aPartneri[0]).right(2), QStringLiteral("A+"));
  EXPECT_EQ(c.Stav(aPartneri[1]).right(2), QStringLiteral("N+"));
  EXPECT_EQ(c.Stav(aPartneri[2]).right(2), QStringLiteral("N-"));
  EXPECT_EQ(c.Stav(aPartneri[0]).left(2), QStringLiteral("N-")); // the VAT pair is not this check's
}

// A failed download leaves the list on disk in use: the log tells the failure, the
// warnings and the end, and nothing is stored. An archive without the list's file
// and no list on disk end the check; nothing is stored either.
TEST(CIS_ZoznamDPHKontrola, FailuresStoreNothing) {
  TKontrolaKlient c;
  const QList<int> aPartneri{
      c.Partner(QStringLiteral("00001"), QStringLiteral("Zapísaný"), {{QStringLiteral("icdph"), QStringLiteral("SK2020123456")}}),
      c.Partner(QStringLiteral("00002"), QStringLiteral("Nezapísaný"), {{QStringLiteral("icdph"), QStringLiteral("SK2020999999")}})};
  ASSERT_FALSE(aPartneri.contains(0));
  // The content is a proper list and only the member's name is wrong, so the refusal must come
  // from the name.
  c.server.Route("/zly.zip", 200, Zip({{QStringLiteral("ine.xml"), Platitelia(QStringLiteral("01012026"), {})}}));
  c.Spusti(TCIS_ObparPrehlad::nFunkciaKontrolaDPH, aPartneri, "/zly.zip");
  // Skips the opening message and the two about the download, which succeeds here. With no older
  // list to fall back on, the check ends as unsuccessful.
  EXPECT_EQ(c.Spravy().mid(3), (QStringList{QStringLiteral("Rozbalenie súboru ds_dphs.zip ..."),
                                            QStringLiteral("Chyba pri rozbalení súboru \"ds_dphs.zip\", chybové hlásenie: "
                                                           "Archív neobsahuje súbor ds_dphs.xml !"),
                                            QStringLiteral("Súbor \"ds_dphs.xml\" neexistuje, kontrola bude prerušená !"),
                                            QStringLiteral("Kontrola platiteľov DPH nebola úspešná !")}));
  ASSERT_TRUE(QDir().mkpath(c.Xml()));
  // From here on there is a list on disk, so the two failed downloads below have something to
  // continue with. It contains the first partner only.
  QFile f(c.Xml() + QStringLiteral("ds_dphs.xml"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Platitelia(QStringLiteral("01012026"), {QStringLiteral("SK2020123456")}));
  f.close();
  // Clears the way for the last check of the test: an archive found there at the end could only
  // come from the failed downloads. It does no harm if there is no such file.
  QFile::remove(c.Xml() + QStringLiteral("ds_dphs.zip"));
  // The failure carries the client's own reason: the HTTP answer, or an HTML page
  // where the archive should be.
  c.server.Route("/chyba.zip", 404, "nenajdene");
  // Sent with status 200, so the status alone does not give it away; the content has to be
  // recognised as a page.
  c.server.Route("/stranka.zip", 200, "<!doctype html>\r\n<html><body>Služba nie je dostupná</body></html>");
  // The first reason is the wording of Qt's network classes with the full address in it; the
  // second is the program's own.
  for (const auto& [sCesta, sDovod] :
       {std::pair{QByteArray("/chyba.zip"), QStringLiteral("Error transferring %1/chyba.zip - server replied: X").arg(c.server.Url())},
        std::pair{QByteArray("/stranka.zip"), QStringLiteral("Server poslal namiesto súboru stránku HTML !")}}) {
    c.Spusti(TCIS_ObparPrehlad::nFunkciaKontrolaDPH, aPartneri, sCesta);
    // There are no messages about unpacking: after the failure the check goes straight to the old
    // list, still names partner 00002 and still ends as successful.
    EXPECT_EQ(c.Spravy(), (QStringList{QStringLiteral("Zahájenie kontroly platiteľov DPH ..."),
                                       QStringLiteral("Sťahovanie aktuálneho kontrolného súboru ds_dphs.zip ..."),
                                       QStringLiteral("Chyba pri sťahovaní súboru \"ds_dphs.zip\", chybové hlásenie: ") + sDovod,
                                       QStringLiteral("Obchodný partner 00002 - Nezapísaný => IČ DPH SK2020999999 je neplatné !"),
                                       QStringLiteral("Kontrola platiteľov DPH bola úspešne vykonaná !")}));
  }
  // The log calls one partner invalid and passes the other, yet neither result may be kept: the
  // first would otherwise be "A+" and the second "N+".
  for (int n : aPartneri)
    EXPECT_EQ(c.Stav(n).left(2), QStringLiteral("N-"));
  EXPECT_FALSE(QFile::exists(c.Xml() + QStringLiteral("ds_dphs.zip")));
}

// The dialog shows the date of the list on disk and offers the download unless the
// list is today's.
TEST(CIS_ZoznamDPHKontrola, DialogOffersTheDownload) {
  TKontrolaKlient c;
  const QString sDnes = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
  // The order matters: the first case needs a folder without a list, and an empty date means that
  // none is written. Each later case overwrites the file of the one before.
  for (const auto& [sDatum, sZobrazeny, sStahovat] :
       {std::tuple{QString(), QStringLiteral("( súbor ešte nebol stiahnutý )"), "A"},
        std::tuple{QStringLiteral("01012026"), QStringLiteral("01.01.2026"), "A"},
        std::tuple{sDnes, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), "N"}}) {
    SCOPED_TRACE(sDatum.toStdString());
    if (!sDatum.isEmpty()) {
      ASSERT_TRUE(QDir().mkpath(c.Xml()));
      // The file is closed at the end of this block, so the whole list is on disk before the
      // dialog reads its date.
      QFile f(c.Xml() + QStringLiteral("ds_dphs.xml"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(Platitelia(sDatum, {}));
    }
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    ASSERT_TRUE(CreateFunkcia(11, TCIS_ObparPrehlad::nFunkciaKontrolaDPH, prehlad, 11));
    // This dialog opens without any marked partner, unlike the one for the VIES, which refuses an
    // empty selection.
    ASSERT_TRUE(prehlad->frmParam->FInit({}));
    const TSYS_DataSet& p = prehlad->frmParam->tblParams;
    EXPECT_EQ(p.FieldByName(QStringLiteral("AKTUALIZACIA")).AsString(), sZobrazeny);
    EXPECT_EQ(p.FieldByName(QStringLiteral("STAHOVAT")).AsString(), QString::fromLatin1(sStahovat));
    EXPECT_EQ(p.FieldByName(QStringLiteral("URL")).AsString(), QStringLiteral("https://report.financnasprava.sk/ds_dphs.zip"));
    EXPECT_TRUE(FreeFunkcia(prehlad));
  }
}
