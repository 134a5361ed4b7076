/*
 * Runs one January from typed documents to the VAT export on a sample firm written by
 * TSYS_VzoroveZaznamy. The invoice form comes first, because its symbol and number are what the
 * bank statement pairs with and what the later queries look for. The saved invoice then feeds the
 * VAT working papers, these feed the control statement, and the statement feeds the XML file. Each
 * stage reads what the one before it stored, so the order cannot be changed, and the preconditions
 * of a stage are asserted to stop the test early.
 */
#include "app/SYS_VzoroveZaznamy.h"

#include "invoices/issued/UCT_EpohForm.h"
#include "money/bank/UCT_BankaForm.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/ReportTools.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "vat/UCT_KVDPHXml.h"
#include "vat/UCT_NapocetKVDPH.h"
#include "vat/UCT_NapocetPodkladovDPH.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The sample firm of a new client in its first year 2026, January its open VAT period,
// with the control statement's codes a new firm starts from and its VAT number.
struct TVzorovaFirma {
  TClientSession s;
  TVzorovaFirma() {
    // The year's rows must exist before the sample records are written into that year.
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) "
        "VALUES (2026, 'N', 'A', '1', 'N', '2', 'N');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, uctovny_mesiac, majetok_mesiac, "
        "mzdy_mesiac, uctovny_odpis, danovy_odpis, podla_dodania, konfig_kod_kv) "
        "VALUES (2026, 'A', '001', '0', '1', '1', 'N', 'N', 'N', 'XX|XX|XX|XX|A1|A1|B2|B2|A');"
        "INSERT INTO ksz.firma (rok, firma_nazov, typ_organizacie, icdph) "
        "VALUES (2026, 'Vzorová firma s.r.o.', 'PO', 'SK2020123456')"));
    SYS_Global->SetCurDate(QDate(2026, 1, 8));
    // An expectation, because GoogleTest's fatal assertions cannot be used in a constructor. The
    // test therefore goes on after a failure here, and its own check for a customer stops it if
    // there are no receivables.
    EXPECT_TRUE(TSYS_VzoroveZaznamy().Zapis()) << s.Messages().toStdString();
  }
  // Reads through the client's own connection. The default 0 serves queries that have no :d.
  QVariant Hodnota(const QString& sSql, int nDoklad = 0) {
    return s.module.SQLConnect.Value(sSql, {{QStringLiteral("d"), nDoklad}});
  }
  // Turns the readable code, such as "101", into the subject number that the row's lookup stores.
  int KodDPH(const char* sKod) {
    return Hodnota(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND refer = '%1'")
                       .arg(QString::fromLatin1(sKod)))
        .toInt();
  }
};

} // namespace

// A bookkeeper of the sample firm types an issued invoice and its payment with the
// keys alone, leaving every editor by Tab: two lines at 23 % and 19 % with the dates
// typed as "5.1."; the invoice's total, its January symbol and the control
// statement's date follow what was typed, no question about the VAT period comes,
// and the bank statement's line typed with that symbol pairs and pays it. January's
// control statement, computed from the month's VAT working papers, holds the
// invoice's two rates in A.1, and its e-filing file is one the schema accepts.
TEST(VzorovaFirma, IssuedInvoiceAndItsPaymentTypedWithTab) {
  TVzorovaFirma t;
  const auto Tab = TKlavesnica::TOdchod::Tab;
  // A customer who already has a receivable among the sample records, so no partner has to be
  // created.
  const int nOdberatel = t.Hodnota(QStringLiteral("SELECT min(partner) FROM ksz.pohladavky_hlavicka")).toInt();
  ASSERT_GT(nOdberatel, 0);

  TUCT_EpohForm f;
  // Shown before the first key is sent, as Qt gives keyboard focus only to widgets of a visible
  // window.
  ASSERT_TRUE(TKlavesnica::Zobraz(f));
  ASSERT_TRUE(f.FReset(30)) << t.s.Messages().toStdString();
  // The partner is set by its subject number through the lookup, not typed.
  f.FillLookup(&f.Hlavicka, QStringLiteral("partner"), nOdberatel);
  TKlavesnica::Napis(f.DBNazov, QStringLiteral("Predaj tovaru"), Tab);
  TKlavesnica::Napis(f.DBD_vyhotovenia, QStringLiteral("5.1."), Tab);
  TKlavesnica::Napis(f.DBD_dodania, QStringLiteral("5.1."), Tab);
  // Prices are typed with a decimal comma. The first row gives 2 × 200.50 = 401.00 and VAT 92.23
  // at 23 %, the second 100.25 and VAT 19.0475, rounded to 19.05 at 19 %. Together they make the
  // 612.53 expected below.
  const struct {
    const char* sKod;
    const char* sText;
    const char* sMnozstvo;
    const char* sCena;
  } aRiadky[] = {{"101", "Tovar", "2", "200,5"}, {"102", "Kniha", "1", "100,25"}};
  for (const auto& r : aRiadky) {
    TKlavesnica::Skratka(&f, Qt::Key_N, Qt::ControlModifier);
    // Without a new row in insert state the typed values would have no row to go to, so the test
    // stops here.
    ASSERT_EQ(f.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
    f.FillLookup(&f.Polozka, QStringLiteral("sadzba"), t.KodDPH(r.sKod));
    TKlavesnica::Napis(f.DBText_r, QString::fromLatin1(r.sText), Tab);
    TKlavesnica::Napis(f.DBMnozstvo, QString::fromLatin1(r.sMnozstvo), Tab);
    TKlavesnica::Napis(f.DBJedn_cena, QString::fromLatin1(r.sCena), Tab);
  }
  TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
  // The header back in browse state shows that Alt+U has saved the invoice; the number and symbol
  // are read only after that.
  ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  EXPECT_TRUE(t.s.prompter.aQuestions.isEmpty()) << t.s.prompter.aQuestions.join(QLatin1Char('|')).toStdString();
  const int nFaktura = f.nCislo_subjektu;
  const QString sVS = f.Hlavicka.FieldByName(QStringLiteral("PARZNAK")).AsString().trimmed();
  // The symbol is made of the year, the month and the fifth to eighth characters of REFER.
  EXPECT_EQ(sVS, QStringLiteral("202601") + f.Hlavicka.FieldByName(QStringLiteral("REFER")).AsString().mid(4, 4));
  EXPECT_EQ(t.Hodnota(QStringLiteral("SELECT suma || ' ' || datum_kv FROM ksz.pohladavky_hlavicka "
                                     "WHERE cislo_subjektu = :d"),
                      nFaktura)
                .toString(),
            QStringLiteral("612.5300 2026-01-05"));
  f.close();

  // The folder of bank statements comes from an account that has one, the lowest number if there
  // are several.
  const int nZlozkaBV =
      t.Hodnota(QStringLiteral("SELECT min(zlozka_bv) FROM ksz.bankove_ucty WHERE zlozka_bv IS NOT NULL")).toInt();
  TUCT_BankaForm b;
  ASSERT_TRUE(b.FReset(nZlozkaBV)) << t.s.Messages().toStdString();
  b.resize(1200, 700);
  ASSERT_TRUE(TKlavesnica::Zobraz(b));
  TKlavesnica::Napis(b.DBNazov, QStringLiteral("Vypis - januar"), Tab);
  TKlavesnica::Napis(b.DBDatum, QStringLiteral("6.1."), Tab);
  TKlavesnica::Skratka(&b, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(b.Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
  TKlavesnica::Napis(b.DBDatum_o, QStringLiteral("6.1."), Tab);
  TKlavesnica::Napis(b.DBOperacia, QStringLiteral("I"), Tab);
  // Leaving the symbol with Tab is what triggers the pairing. The invoice's number and its amount
  // must then be in the row, although neither was typed.
  TKlavesnica::Napis(b.DBParznak, sVS, Tab);
  EXPECT_EQ(b.Polozka.FieldByName(QStringLiteral("parovy")).AsInteger(), nFaktura) << t.s.Messages().toStdString();
  EXPECT_EQ(b.Polozka.FieldByName(QStringLiteral("suma_r")).AsCurrency(), Currency(QStringLiteral("612.53")));
  TKlavesnica::Skratka(&b, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(b.Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
  // The unpaid rest is read after the statement is saved: 612.53 less the payment of 612.53 leaves
  // zero.
  EXPECT_EQ(t.Hodnota(QStringLiteral("SELECT neuhr_suma::text FROM ksz.pohladavky_hlavicka WHERE cislo_subjektu = :d"),
                      nFaktura)
                .toString(),
            QStringLiteral("0.0000"));
  // The prompter keeps its questions from the start, so this covers the bank statement as well as
  // the invoice.
  EXPECT_TRUE(t.s.prompter.aQuestions.isEmpty()) << t.s.prompter.aQuestions.join(QLatin1Char('|')).toStdString();

  f.close();
  b.close();

  // The working papers must be computed first, since the control statement is given their number.
  TUCT_NapocetPodkladovDPH::TVstup v;
  v.nMesiac = 1;
  v.dUhrady = QDate(2026, 1, 31);
  ASSERT_TRUE(TUCT_NapocetPodkladovDPH::Spusti(v)) << t.s.Messages().toStdString();
  TUCT_NapocetKVDPH::TParametre p;
  p.nMesiac = 1;
  p.nRok = 2026;
  // Takes the newest working papers of January. With none, coalesce gives 0 and the assertion
  // below stops the test.
  p.nPodklady =
      t.Hodnota(QStringLiteral("SELECT coalesce(max(cislo_subjektu), 0) FROM ksz.podklady_dph_hlavicka WHERE mesiac_od = 1"))
          .toInt();
  ASSERT_GT(p.nPodklady, 0) << t.s.Messages().toStdString();
  int nVykaz = 0;
  ASSERT_TRUE(TUCT_NapocetKVDPH::Spusti(p, &nVykaz)) << t.s.Messages().toStdString();
  ASSERT_GT(nVykaz, 0) << t.s.Messages().toStdString();
  // Each statement row becomes one text, the higher rate first. The "t" is the comparison of the
  // row's VAT number with the partner's. If it were null, concat_ws would leave it out and the
  // text would not match.
  EXPECT_EQ(t.Hodnota(QStringLiteral("SELECT string_agg(concat_ws('|', rtrim(l.typ_riadku), l.icdph = p.icdph, "
                                     "l.cislo_faktury, l.datum::date, l.zaklad::numeric(19,2), "
                                     "l.dan::numeric(19,2), l.sadzba::int), ';' ORDER BY l.sadzba DESC) "
                                     "FROM ksz.kv_dph_polozka l JOIN ksz.pohladavky_hlavicka d ON d.cislo_subjektu = l.prv_doklad "
                                     "JOIN ksz.obchodni_partneri p ON p.cislo_subjektu = d.partner WHERE l.cislo_subjektu = :d"),
                      nVykaz)
                .toString(),
            QStringLiteral("A1|t|%1|2026-01-05|401.00|92.23|23;A1|t|%1|2026-01-05|100.25|19.05|19").arg(sVS));

  // The export writes the file only, into the program folder's XML folder.
  TTempHome home;
  ASSERT_TRUE(QDir().mkpath(home.File(QStringLiteral("XML"))));
  TUCT_KVDPHXml::Export(TUCT_KVDPHXml::TPisar::Od2021, {nVykaz}, 2);
  // The temporary home's XML folder was created just above, so the single file in it is the
  // export.
  const QStringList aSubory = QDir(home.File(QStringLiteral("XML"))).entryList(QDir::Files);
  ASSERT_EQ(aSubory.size(), 1) << t.s.Messages().toStdString();
  const QString sSubor = home.File(QStringLiteral("XML/") + aSubory[0]);
  EXPECT_TRUE(aSubory[0].endsWith(QStringLiteral("_2026M01_R.xml"))) << aSubory[0].toStdString();
  // The schema judges the structure; the loop below checks that the amounts typed at the start
  // reached the file.
  EXPECT_EQ(XsdError(sSubor, QStringLiteral("kv_dph_2025.xsd")), QString());
  const QString sXml = QString::fromUtf8(FileContent(sSubor));
  for (const char* sRiadok : {"F=\"%1\" Den=\"2026-01-05\" Z=\"401.00\" D=\"92.23\" S=\"23\"",
                              "F=\"%1\" Den=\"2026-01-05\" Z=\"100.25\" D=\"19.05\" S=\"19\""})
    EXPECT_TRUE(sXml.contains(QString::fromLatin1(sRiadok).arg(sVS))) << sXml.toStdString();
}
