/*
 * Checks the list prints of a 2026 client as dataset rows and as text of the PDF. Each test builds
 * a TZoznamy, which points the global filter and report windows at its own members, then inserts
 * records by SQL and creates dialogs by class name. The rows are fetched again at each reading, so
 * a test can tick a box or set the filter and read the same dialog once more.
 */
#include "reports/analyses/RozborKlient.h"
#include "reports/lists/REP_RozvrhForm.h"
#include "reports/lists/REP_ZalohyForm.h"
#include "reports/lists/REP_ZoznamPartnerovForm.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The list prints of 2026 with their report host and filter window.
struct TZoznamy {
  // The globals point at members of this object, so a dialog must not be used after it is gone;
  // the tests declare their dialogs later, and they are destroyed first.
  TZoznamy() : k(2026) {
    SYS_FilterForm = &filter;
    SYS_ReportForm = &host;
  }
  ~TZoznamy() { SYS_FilterForm = nullptr; }
  // The dialog the launcher creates under that name, prepared as it prepares it.
  std::unique_ptr<TREP_ParamForm> Dialog(const char* sTrieda) {
    // FormCreate has to run before FInit, the order the other tests of dialogs keep too. The
    // caller owns the dialog.
    auto p = TREP_ParamRegistry::Instance().Create(QLatin1String(sTrieda));
    p->FormCreate();
    p->FInit(0, 0);
    return p;
  }
  // A cast to a reference throws std::bad_cast for another class, so a wrong name ends the test
  // and no null is passed on. The reference is valid only while p holds the dialog.
  template <class T> T& Ako(std::unique_ptr<TREP_ParamForm>& p) { return dynamic_cast<T&>(*p); }
  // Serves only dialogs derived from TREP_ZoznamForm. Data() is called each time, so the rows
  // follow the current boxes and filter. The :: is needed because this member hides the free
  // function of the same name.
  QStringList Riadky(TREP_ParamForm& d, const QStringList& aStlpce) {
    auto q = dynamic_cast<TREP_ZoznamForm&>(d).Data();
    return ::Riadky(*q, aStlpce);
  }
  void Exec(const QString& s, const TSYS_Params& p = {}) { k.s.owner.Exec(s, p); }

  // Members are built in this order and destroyed in reverse, so the client is there before the
  // two forms and outlives them.
  TRozborKlient k;
  TSYS_FilterForm filter;
  TSYS_ReportForm host;
};

} // namespace

// A posting template of three lines is listed three times in line order, one
// without lines once with empty line columns; so are the units with their
// activities.
TEST(REP_Zoznamy, TemplatesAndUnitsWithTheirLines) {
  TZoznamy t;
  const int nK1 = t.k.Zaznam(18, QStringLiteral("K1"), QStringLiteral("Nákup")),
            nK2 = t.k.Zaznam(18, QStringLiteral("K2"), QStringLiteral("Prázdna"));
  t.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu, typ) VALUES (:a, 'N'), (:b, 'N')"),
         {{QStringLiteral("a"), nK1}, {QStringLiteral("b"), nK2}});
  for (int nRiadok : {3, 1, 2})
    t.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, ucet, utvar) VALUES (:k, :r, :u, :ut)"),
           {{QStringLiteral("k"), nK1},
            {QStringLiteral("r"), nRiadok},
            {QStringLiteral("u"), t.k.Ucet(QStringLiteral("50100%1").arg(nRiadok))},
            {QStringLiteral("ut"), t.k.Zaznam(3, QStringLiteral("U1"))}});
  const int nU = t.k.Zaznam(3, QStringLiteral("U1"));
  t.Exec(QStringLiteral("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu, sklad) VALUES (:u, 'N')"), {{QStringLiteral("u"), nU}});
  t.Exec(QStringLiteral("INSERT INTO ksz.utvary_polozka (cislo_subjektu, riadok, okruh) VALUES (:u, 1, :o)"),
         {{QStringLiteral("u"), nU}, {QStringLiteral("o"), t.k.Zaznam(4, QStringLiteral("O1"), QStringLiteral("Výroba"))}});
  auto d = t.Dialog("TREP_KontacieForm");
  // Columns are joined in the order asked for: K2||| is a template whose line, account and unit
  // are empty, ZAOKR|1|648001| a line without a unit.
  EXPECT_EQ(t.Riadky(*d, {"refer", "riadok", "ucet_refer", "utvar_refer"}),
            // with the rounding template a new client is delivered with
            QStringList({"K1|1|501001|U1", "K1|2|501002|U1", "K1|3|501003|U1", "K2|||", "ZAOKR|1|648001|"}));
  const QString sText = PdfText(t.k.Pdf(*d, QStringLiteral("kontacie.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Zoznam kontácií"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("501003"))) << sText.toStdString();
  // The unit's line stores only the record number of O1; the list has to bring its code and name.
  auto u = t.Dialog("TREP_UtvaryForm");
  EXPECT_EQ(t.Riadky(*u, {"refer", "riadok", "okruh_refer", "okruh_nazov"}), QStringList({"U1|1|O1|Výroba"}));
}

// "tlačiť iba používané účty": every synthetic account, an analytic account with a
// balance row of the year even of 0.00, none with rows only in another year; the
// title says so.
TEST(REP_Zoznamy, UsedAccountsOfTheChart) {
  TZoznamy t;
  t.k.Synteticky(QStringLiteral("518..."), QStringLiteral("Ostatné služby"));
  TestUcet(t.k.s.owner, QStringLiteral("518..."), 2000);
  // Both amounts are zero on purpose: the row of 2026 makes the account used, not its balance.
  t.k.Zostatok(QStringLiteral("518001"), 2026, "0", "0");
  // The opposite case: an amount, but only in a row of 2025.
  t.k.Zostatok(QStringLiteral("518002"), 2025, "10", "0");
  // An account of the chart with no balance row at all.
  t.k.Ucet(QStringLiteral("518003"));
  auto d = t.Dialog("TREP_RozvrhForm");
  auto& r = t.Ako<TREP_RozvrhForm>(d);
  // Read first without the box, to prove that all four accounts are in the chart; one absent later
  // was then left out by the box.
  const QStringList aVsetky = t.Riadky(r, {"refer"});
  for (const char* s : {"518...", "518001", "518002", "518003"})
    EXPECT_TRUE(aVsetky.contains(QLatin1String(s))) << s;
  r.chkPouzite->setChecked(true);
  const QStringList aPouzite = t.Riadky(r, {"refer"});
  EXPECT_TRUE(aPouzite.contains(QStringLiteral("518...")));
  EXPECT_TRUE(aPouzite.contains(QStringLiteral("518001")));
  EXPECT_FALSE(aPouzite.contains(QStringLiteral("518002")));
  EXPECT_FALSE(aPouzite.contains(QStringLiteral("518003")));
  // Goes through the whole list, because the chart may hold accounts this test did not add.
  // Characters 4 to 6 tell the kinds apart: "518..." gives "...", "518002" gives "002" and would
  // fail.
  for (const QString& s : aPouzite)
    EXPECT_TRUE(s.mid(3, 3) == QLatin1String("...") || s == QLatin1String("518001")) << s.toStdString();
  const QString sText = PdfText(t.k.Pdf(r, QStringLiteral("rozvrh.pdf")));
  EXPECT_TRUE(sText.contains(QStringLiteral("Účtovný rozvrh (iba používané účty)"))) << sText.toStdString();
  // This dialog lists synthetic accounts with no box to tick, so even the used 518001 must be
  // absent.
  auto o = t.Dialog("TREP_OsnovaForm");
  for (const QString& s : t.Riadky(*o, {"refer"}))
    EXPECT_EQ(s.mid(3, 3), QStringLiteral("...")) << s.toStdString();
}

// The advances received: 100.00 drawn by 30.00 prints 70.00 not drawn with its
// drawing beneath it; one drawn whole is left out unless all are asked for; the
// provided ones are another list.
TEST(REP_Zoznamy, AdvancesWithTheirDrawings) {
  TZoznamy t;
  const int nVypis = t.k.Doklad(2, QStringLiteral("BV1"), QStringLiteral("Výpis"));
  // Adds an advance of 100 with 20 of VAT, 6 of it drawn; type, line and drawn amount vary. The
  // drawn amount is bound as text, hence the cast to numeric. The 6 fits a drawing of 30: 30 × 20
  // / 100.
  auto zaloha = [&](const char* sTyp, int nRiadok, const char* sCerp) {
    const int n = t.k.Doklad(230, QStringLiteral("Z"), QStringLiteral("záloha"));
    t.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, prv_doklad, prv_riadok, d_vystav, suma, suma_cm, "
                          "suma_cerp, suma_cerp_cm, suma_dph, suma_dph_cerp) "
                          "VALUES (:c, :t, :v, :r, '2026-03-01', 100, 100, :e::numeric, :e::numeric, 20, 6)"),
           {{QStringLiteral("c"), n},
            {QStringLiteral("t"), QString::fromLatin1(sTyp)},
            {QStringLiteral("v"), nVypis},
            {QStringLiteral("r"), nRiadok},
            {QStringLiteral("e"), QString::fromLatin1(sCerp)}});
    return n;
  };
  // The three cover a partly drawn, a wholly drawn and an undrawn advance of the other type. The
  // number of the first is kept for the invoice line that draws it.
  const int nZ = zaloha("I", 1, "30");
  zaloha("I", 2, "100");
  zaloha("U", 3, "0");
  const int nF = t.k.Doklad(30, QStringLiteral("OF1"), QStringLiteral("Faktúra"));
  t.Exec(QStringLiteral("INSERT INTO ksz.pohladavky_hlavicka (cislo_subjektu, typ, d_evidencie, parznak) "
                        "VALUES (:f, 'F', '2026-04-02', 'OF1')"),
         {{QStringLiteral("f"), nF}});
  // The zaloha column makes this invoice line a drawing of the first advance. It is stored as 30
  // and listed in the detail as -30.
  t.Exec(QStringLiteral("INSERT INTO ksz.pohladavky_polozka (cislo_subjektu, riadok, text_r, suma_r, suma_r_cm, zaloha) "
                        "VALUES (:f, 1, 'čerpanie zálohy', 30, 30, :z)"),
         {{QStringLiteral("f"), nF}, {QStringLiteral("z"), nZ}});
  auto d = t.Dialog("TREP_ZalohyForm");
  auto& z = t.Ako<TREP_ZalohyForm>(d);
  EXPECT_EQ(t.Riadky(z, {"doklad", "prv_riadok", "suma", "suma_cerp", "necerp_suma", "necerp_dph"}),
            QStringList({"BV1|1|100|30|70|14"}));
  auto master = z.Data();
  auto detail = z.Detail(*master);
  EXPECT_EQ(Riadky(*detail, {"refer", "datum", "text_r", "suma_r", "dph"}),
            QStringList({"OF1|02.04.2026|čerpanie zálohy|-30|0"}));
  const QString sText = PdfText(t.k.Pdf(z, QStringLiteral("zalohy.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  // The print shows 70,00 where the dataset row gave 70. The texts contain Slovak letters, so they
  // are read as UTF-8.
  for (const char* s : {"Prijaté zálohy", "70,00", "čerpanie zálohy"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << "\n" << sText.toStdString();
  z.chkCelkom->setChecked(true);
  EXPECT_EQ(t.Riadky(z, {"prv_riadok", "necerp_suma"}), QStringList({"1|70", "2|0"}));
  z.rbtPoskytnute->setChecked(true);
  EXPECT_EQ(t.Riadky(z, {"prv_riadok"}), QStringList({"3"}));
}

// The documents of the year not posted: a reversed one is listed, a posted one and
// one without a state are not, nor one of another year; the payment lines without a
// paired payment record are listed once, a line whose record pairs a document not.
TEST(REP_Zoznamy, DocumentsNotPostedAndLinesNotPaired) {
  TZoznamy t;
  // Date and amount are the same for each document. ID5 therefore also has a date in 2026 and only
  // its record belongs to 2025, which shows that the year of the record decides.
  auto interny = [&](const char* sRefer, const char* sStav, int nRok) {
    const int n = t.k.Doklad(230, QString::fromLatin1(sRefer), QStringLiteral("interný"), nRok);
    t.Exec(QStringLiteral("INSERT INTO ksz.interne_doklady_hlavicka (cislo_subjektu, stav, datum, suma) "
                          "VALUES (:c, :s, '2026-02-01', 12.5)"),
           {{QStringLiteral("c"), n}, {QStringLiteral("s"), QString::fromLatin1(sStav)}});
  };
  interny("ID1", "S", 2026);
  interny("ID2", "R", 2026);
  interny("ID4", "Z", 2026);
  interny("ID5", "Z", 2025);
  // BV1 is given the state R below, so it is missing from the first list, while its lines still
  // serve the second: posting a statement does not pair its lines.
  const int nVypis = t.k.Doklad(2, QStringLiteral("BV1"), QStringLiteral("Výpis"));
  t.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, datum, stav, prijem, vydaj) "
                        "VALUES (:v, '2026-03-03', 'R', 0, 0)"),
         {{QStringLiteral("v"), nVypis}});
  // A statement without a state is not listed either.
  t.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, datum, stav) VALUES (:v, '2026-03-04', '')"),
         {{QStringLiteral("v"), t.k.Doklad(2, QStringLiteral("BV2"), QStringLiteral("Výpis"))}});
  for (const auto& [nRiadok, sOperacia] : {std::pair{1, "I"}, std::pair{2, "I"}, std::pair{3, "U"}, std::pair{4, "P"}})
    t.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_polozka (cislo_subjektu, riadok, operacia, suma_r) "
                          "VALUES (:v, :r, :o, 10)"),
           {{QStringLiteral("v"), nVypis}, {QStringLiteral("r"), nRiadok}, {QStringLiteral("o"), QString::fromLatin1(sOperacia)}});
  for (const auto& [nRiadok, nParovy] : {std::pair{1, 777}, std::pair{3, 0}})
    t.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, parovy) VALUES (:c, :v, :r, :p)"),
           {{QStringLiteral("c"), t.k.Doklad(32, QStringLiteral("U"), QStringLiteral("úhrada"))},
            {QStringLiteral("v"), nVypis},
            {QStringLiteral("r"), nRiadok},
            {QStringLiteral("p"), nParovy}});
  auto n = t.Dialog("TREP_NerozUctForm");
  EXPECT_EQ(t.Riadky(*n, {"pozicia", "zdroj", "doklad_refer", "suma", "stav"}),
            QStringList({"10|Interné doklady|ID1|12,5|S", "10|Interné doklady|ID4|12,5|Z"}));
  EXPECT_TRUE(PdfText(t.k.Pdf(*n, QStringLiteral("neroz.pdf"))).contains(QStringLiteral("ID4")));
  auto v = t.Dialog("TREP_NevypForm");
  EXPECT_EQ(t.Riadky(*v, {"pozicia", "refer", "riadok", "operacia"}), QStringList({"01|BV1|2|I", "01|BV1|3|U"}));
  EXPECT_TRUE(PdfText(t.k.Pdf(*v, QStringLiteral("nevyp.pdf"))).contains(QStringLiteral("Nevypárované doklady")));
}

// The opening of the books sums the year's opening balances by synthetic account,
// rows without one left out; the closing printed in 2026 sums 2025's and says so.
TEST(REP_Zoznamy, OpeningAndClosingOfTheBooks) {
  TZoznamy t;
  t.k.Synteticky(QStringLiteral("311..."), QStringLiteral("Odberatelia"));
  TestUcet(t.k.s.owner, QStringLiteral("311..."), 2000);
  // Two analytic accounts of 311 to be summed: 100 + 50 = 150 on one side, 0 + 20 = 20 on the
  // other.
  t.k.Zostatok(QStringLiteral("311001"), 2026, "100", "0");
  t.k.Zostatok(QStringLiteral("311002"), 2026, "50", "20");
  // The opening amounts are zero and only the additional pair holds 5 and 5, so 321 must not
  // appear in the opening.
  t.k.Zostatok(QStringLiteral("321001"), 2026, "0", "0", {{3, {"5", "5"}}});
  // Rows of 2025 for the closing. Their amounts must not get into the opening of 2026, where 311
  // would otherwise exceed 150 and 602 would appear.
  t.k.Zostatok(QStringLiteral("311001"), 2025, "0", "0", {{12, {"40", "10"}}});
  t.k.Zostatok(QStringLiteral("602001"), 2025, "0", "0", {{6, {"0", "70"}}});
  auto o = t.Dialog("TREP_OtvKnihaForm");
  EXPECT_EQ(t.Riadky(*o, {"ucet_refer", "md_poc", "dal_poc"}), QStringList({"311|150|20"}));
  // No year is set on the dialog: it takes the one before the client's 2026 by itself. The amounts
  // are those of the additional pairs, 40 and 10 for 311, 0 and 70 for 602.
  auto u = t.Dialog("TREP_UzavKnihaForm");
  EXPECT_EQ(t.Riadky(*u, {"ucet_refer", "md", "dal"}), QStringList({"311|40|10", "602|0|70"}));
  const QString sText = PdfText(t.k.Pdf(*u, QStringLiteral("uzavretie.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Uzavretie účtovných kníh v roku 2025"))) << sText.toStdString();
  EXPECT_TRUE(PdfText(t.k.Pdf(*o, QStringLiteral("otvorenie.pdf"))).contains(QStringLiteral("Otvorenie účtovných kníh v roku 2026")));
}

// The partners by record name although the long name is printed; by the short name
// the short name is printed; the filter narrows them; the clerk picks the order by
// keyboard from the first button.
TEST(REP_Zoznamy, PartnersInTheChosenOrder) {
  TZoznamy t;
  auto partner = [&](const char* sRefer, const char* sNazov, const char* sDlhy, const char* sSkratka) {
    const int n = t.k.Zaznam(11, QString::fromLatin1(sRefer), QString::fromUtf8(sNazov));
    t.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, dlhy_nazov, sknazov, obec) "
                          "VALUES (:c, :d, :s, 'Nitra')"),
           {{QStringLiteral("c"), n}, {QStringLiteral("d"), QString::fromUtf8(sDlhy)}, {QStringLiteral("s"), QString::fromUtf8(sSkratka)}});
  };
  // The names are chosen so that the two orders differ: by record name Beta comes before Zeta, by
  // long name Alfa Zeta would come before Beta.
  partner("P1", "Zeta", "Alfa Zeta s.r.o.", "ZT");
  // With an empty long name the list has to fall back on the record name, Beta.
  partner("P2", "Beta", "", "BT");
  auto d = t.Dialog("TREP_ZoznamPartnerovForm");
  auto& p = t.Ako<TREP_ZoznamPartnerovForm>(d);
  // Without an active window QApplication::focusWidget() returns null, so the key presses below
  // need the dialog shown and active.
  p.show();
  p.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
  p.VFocus();
  // The first Down moves the focus away from T1, so the second is sent to whichever widget has it
  // by then. The two presses must end with T3 checked.
  QTest::keyClick(p.T1, Qt::Key_Down);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  ASSERT_TRUE(p.T3->isChecked());
  EXPECT_EQ(t.Riadky(p, {"refer", "nazov"}), QStringList({"P2|Beta", "P1|Alfa Zeta s.r.o."}));
  EXPECT_EQ(p.Title(), QStringLiteral("Zoznam obchodných partnerov podľa obchodného názvu"));
  p.T4->setChecked(true);
  const QString sText = PdfText(t.k.Pdf(p, QStringLiteral("partneri.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  for (const char* s : {"Zoznam obchodných partnerov podľa skráteného názvu", "BT", "ZT"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << "\n" << sText.toStdString();
  // The long name must be gone altogether, which a print showing both names would not pass.
  EXPECT_FALSE(sText.contains(QStringLiteral("Alfa Zeta"))) << sText.toStdString();
  // The dialog finds this filter through SYS_FilterForm, which the constructor pointed at
  // t.filter. The text is an SQL condition on the subjekty table and takes effect at the next
  // reading, with no new dialog.
  t.filter.sFilterString = QStringLiteral("(lower(rtrim(subjekty.refer)) = lower(rtrim('P1')))");
  EXPECT_EQ(t.Riadky(p, {"refer"}), QStringList({"P1"}));
}

// Every list prints from its template without a record as well.
TEST(REP_Zoznamy, EveryListPrintsEmpty) {
  // No records are added here, but the client comes with its rounding template, so the list of
  // posting templates is not quite empty.
  TZoznamy t;
  for (const char* s : {"TREP_BankUctyForm", "TREP_PokladneForm", "TREP_KontacieForm", "TREP_UtvaryForm", "TREP_OkruhyForm",
                        "TREP_OsnovaForm", "TREP_RozvrhForm", "TREP_ZoznamPartnerovForm", "TREP_ZalohyForm",
                        "TREP_NerozUctForm", "TREP_NevypForm", "TREP_OtvKnihaForm", "TREP_UzavKnihaForm"}) {
    auto d = t.Dialog(s);
    ASSERT_TRUE(d) << s;
    // The class name goes into the file name, so each list is read back from its own PDF.
    const QString sPdf = t.k.Pdf(*d, QLatin1String(s) + QStringLiteral(".pdf"));
    EXPECT_EQ(t.k.s.Messages(), QString()) << s;
    // The count is printed even when there are no rows, so finding it shows that the template
    // produced a page.
    EXPECT_TRUE(PdfText(sPdf).contains(QStringLiteral("Počet: "))) << s;
  }
}
