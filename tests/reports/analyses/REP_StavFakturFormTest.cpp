#include "reports/analyses/REP_StavPohForm.h"
#include "reports/analyses/REP_StavZavForm.h"
#include "reports/analyses/RozborKlient.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/report/SYS_Report.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Open items of 2026 as of 31 May, written straight into their tables: documents of
// one side with their payments, and the advances of the opposite side with the
// drawings on that side's invoices.
struct TStav {
  explicit TStav(bool bPohladavky = true) : k(2026), bPoh(bPohladavky) {
    SYS_Global->SetCurDate(QDate(2026, 5, 31));
    SYS_FilterForm = &filter;
    SYS_ReportForm = &host;
    Hranice({"1", "31", "61", "91", "181"});
  }
  ~TStav() { SYS_FilterForm = nullptr; }
  void Hranice(const QStringList& a) {
    k.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET polehote1 = :a, polehote2 = :b, polehote3 = :c, "
                                  "polehote4 = :d, polehote5 = :e WHERE rok = 2026"),
                   {{QStringLiteral("a"), a[0]}, {QStringLiteral("b"), a[1]}, {QStringLiteral("c"), a[2]},
                    {QStringLiteral("d"), a[3]}, {QStringLiteral("e"), a[4]}});
  }
  const char* Strana() const { return bPoh ? "pohladavky" : "zavazky"; }
  const char* Druha() const { return bPoh ? "zavazky" : "pohladavky"; }
  // A document of the dialog's side (sTabulka: the other side's) issued and entered on
  // dVystavena, due on dSplatna, unpaid now by sNeuhr; its record number.
  int Faktura(const QString& sRefer, const QDate& dVystavena, const QDate& dSplatna, const char* sSuma,
              const char* sNeuhr, const char* sTabulka = nullptr, const char* sMena = "EUR") {
    const int n = k.Doklad(30, sRefer, QStringLiteral("Faktúra ") + sRefer);
    k.s.owner.Exec(QStringLiteral("INSERT INTO ksz.%1_hlavicka (cislo_subjektu, typ, partner, parznak, d_vyhotovenia, "
                                  "d_evidencie, d_dodania, d_splatnosti, fakt_suma, fakt_suma_cm, neuhr_suma, "
                                  "neuhr_suma_cm, zaloha_suma, zaloha_suma_cm, mena) "
                                  "VALUES (:c, 'F', :p, :pz, :dv, :dv, :dv, :ds, :s::numeric, :s::numeric, :n::numeric, "
                                  ":n::numeric, 0, 0, :m)")
                       .arg(QLatin1String(sTabulka ? sTabulka : Strana())),
                   {{QStringLiteral("c"), n},
                    {QStringLiteral("p"), k.Zaznam(11, QStringLiteral("P1"), QStringLiteral("Odberateľ s.r.o."))},
                    {QStringLiteral("pz"), sRefer},
                    {QStringLiteral("dv"), dVystavena},
                    {QStringLiteral("ds"), dSplatna},
                    {QStringLiteral("s"), QString::fromLatin1(sSuma)},
                    {QStringLiteral("n"), QString::fromLatin1(sNeuhr)},
                    {QStringLiteral("m"), k.Zaznam(15, QString::fromLatin1(sMena))}});
    return n;
  }
  // A payment of the document on dDatum by line nRiadok of bank statement nVypis.
  void Uhrada(int nDoklad, int nVypis, int nRiadok, const QDate& dDatum, const char* sSuma) {
    const int n = k.Doklad(32, QStringLiteral("U"), QStringLiteral("úhrada"));
    k.s.owner.Exec(QStringLiteral("INSERT INTO ksz.uhrady (cislo_subjektu, prv_doklad, prv_riadok, parovy, datum_uhrady, "
                                  "suma, suma_cm) VALUES (:c, :v, :r, :d, :dt, :s::numeric, :s::numeric)"),
                   {{QStringLiteral("c"), n},
                    {QStringLiteral("v"), nVypis},
                    {QStringLiteral("r"), nRiadok},
                    {QStringLiteral("d"), nDoklad},
                    {QStringLiteral("dt"), dDatum},
                    {QStringLiteral("s"), QString::fromLatin1(sSuma)}});
  }
  // An advance of the opposite side paid by line 3 of bank statement nVypis on dDatum,
  // drawn by sCerp so far; its record number.
  int Zaloha(int nVypis, const QDate& dDatum, const char* sSuma, const char* sCerp) {
    const int n = k.Doklad(230, QStringLiteral("Z"), QStringLiteral("záloha"));
    k.s.owner.Exec(QStringLiteral("INSERT INTO ksz.zalohy (cislo_subjektu, typ, partner, parznak, prv_doklad, prv_riadok, "
                                  "d_vystav, mena, suma, suma_cm, suma_cerp, suma_cerp_cm) "
                                  "VALUES (:c, :t, :p, 'Z1', :v, 3, :d, :m, :s::numeric, :s::numeric, :e::numeric, "
                                  ":e::numeric)"),
                   {{QStringLiteral("c"), n},
                    {QStringLiteral("t"), bPoh ? QStringLiteral("U") : QStringLiteral("I")},
                    {QStringLiteral("p"), k.Zaznam(11, QStringLiteral("P1"), QStringLiteral("Odberateľ s.r.o."))},
                    {QStringLiteral("v"), nVypis},
                    {QStringLiteral("d"), dDatum},
                    {QStringLiteral("m"), k.Zaznam(15, QStringLiteral("EUR"))},
                    {QStringLiteral("s"), QString::fromLatin1(sSuma)},
                    {QStringLiteral("e"), QString::fromLatin1(sCerp)}});
    return n;
  }
  // A line of invoice nFaktura drawing sSuma of the advance (amounts negative).
  void Cerpanie(int nFaktura, const char* sTabulka, int nZaloha, const char* sSuma) {
    k.s.owner.Exec(QStringLiteral("INSERT INTO ksz.%1_polozka (cislo_subjektu, riadok, text_r, suma_r, suma_r_cm, zaloha, "
                                  "zal_suma, zal_rozdiel) VALUES (:c, 1, 'záloha', -:s::numeric, -:s::numeric, :z, "
                                  "-:s::numeric, 0)")
                       .arg(QLatin1String(sTabulka)),
                   {{QStringLiteral("c"), nFaktura}, {QStringLiteral("z"), nZaloha}, {QStringLiteral("s"), QString::fromLatin1(sSuma)}});
  }
  TREP_StavFakturForm& d() { return bPoh ? static_cast<TREP_StavFakturForm&>(poh) : zav; }
  void Otvor() {
    d().FormCreate();
    ASSERT_TRUE(d().FInit(31, 30));
  }
  QStringList Riadky(const QStringList& aStlpce) {
    auto q = d().Data();
    return ::Riadky(*q, aStlpce);
  }
  QStringList Pasma() { return ::Riadky(d().tblPoLehote, {"MENA", "MESK_OD", "MESK_DO", "SUMATM", "SUMACM"}); }

  TRozborKlient k;
  bool bPoh;
  TSYS_FilterForm filter;
  TSYS_ReportForm host;
  TREP_StavPohForm poh;
  TREP_StavZavForm zav;
};

const QStringList aMaster{"doklad_refer", "preddavok", "neuhr_suma", "neuhr_suma_cm", "po_splatnosti", "max_omesk"};

// The receivables of the fixture as of 31 May: invoice A is 45 days overdue, B due
// that day, C paid in part in April and in part on 2 June, the advance paid to the
// supplier drawn by a received invoice of 3 June. With the box ticked the June
// payment and the June drawing count as not made, the payment is no detail row and
// the bands take A into 31-60 and C into 1-30, B into none; with the box cleared
// they count as made.
struct TPohladavky : TStav {
  TPohladavky() {
    const int nVypis = k.Doklad(2, QStringLiteral("BV1"), QStringLiteral("Výpis 1"));
    nA = Faktura(QStringLiteral("A"), QDate(2026, 3, 1), QDate(2026, 4, 16), "100", "100");
    nB = Faktura(QStringLiteral("B"), QDate(2026, 4, 1), QDate(2026, 5, 31), "60", "60");
    nC = Faktura(QStringLiteral("C"), QDate(2026, 4, 2), QDate(2026, 5, 20), "200", "70");
    Faktura(QStringLiteral("J"), QDate(2026, 6, 1), QDate(2026, 6, 10), "10", "10"); // issued after the date
    Uhrada(nC, nVypis, 1, QDate(2026, 4, 10), "50");
    Uhrada(nC, nVypis, 2, QDate(2026, 6, 2), "80");
    const int nZ = Zaloha(nVypis, QDate(2026, 5, 5), "100", "30");
    const int nDF = Faktura(QStringLiteral("DF"), QDate(2026, 6, 3), QDate(2026, 6, 20), "30", "0", Druha());
    Cerpanie(nDF, "zavazky", nZ, "30");
    Otvor();
  }
  int nA = 0, nB = 0, nC = 0;
};

} // namespace

TEST(REP_StavPohForm, AsOfDateWithAndWithoutPaymentDates) {
  TPohladavky t;
  EXPECT_EQ(t.d().Od(), QDate(2026, 3, 1));
  EXPECT_EQ(t.d().Do(), QDate(2026, 5, 31));
  EXPECT_TRUE(t.d().chkUhrada->isChecked());
  EXPECT_TRUE(t.d().chkZalohy->isChecked());
  EXPECT_EQ(t.d().cmbZostava->currentIndex(), 4);
  EXPECT_EQ(t.d().cmbZostava->objectName(), QStringLiteral("cmbPoh_Zostava"));
  EXPECT_EQ(t.Riadky(aMaster), QStringList({"A|0|100|100|45|0", "B|0|60|60|0|0", "C|0|150|150|11|-40",
                                            "BV1|1|100|100|26|0"}));
  auto master = t.d().Data();
  auto detail = t.d().Detail(*master);
  EXPECT_EQ(Riadky(*detail, {"doklad", "datum_uhrady", "suma", "omesk"}),
            QStringList({QStringLiteral("%1|10.04.2026|50|-40").arg(t.nC)}));
  t.d().cmbZostava->setCurrentIndex(1);
  EXPECT_EQ(t.Riadky({"doklad_refer"}), QStringList({"A", "C", "BV1"}));
  const QString sText = PdfText(t.k.Pdf(t.d(), QStringLiteral("stavpoh.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  EXPECT_EQ(t.Pasma(), QStringList({"EUR|181|9998|0|0", "EUR|91|180|0|0", "EUR|61|90|0|0", "EUR|31|60|100|100",
                                    "EUR|1|30|250|250"}));
  for (const char* s : {"Stav pohľadávok", "Neuhradené faktúry po lehote splatnosti od: 01.03.2026 do: 31.05.2026",
                        "Rozpis neuhradenej sumy po lehote splatnosti", "od 31 do 60 dní"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s << "\n" << sText.toStdString();
  // Without the box the June payment and drawing count: C is paid down to 70 with
  // both payments listed, the advance drawn down to 70.
  t.d().chkUhrada->setChecked(false);
  t.d().cmbZostava->setCurrentIndex(4);
  EXPECT_EQ(t.Riadky(aMaster), QStringList({"A|0|100|100|45|0", "B|0|60|60|0|0", "C|0|70|70|11|13",
                                            "BV1|1|70|70|26|0"}));
  master = t.d().Data();
  detail = t.d().Detail(*master);
  EXPECT_EQ(Riadky(*detail, {"doklad", "datum_uhrady", "suma", "omesk"}),
            QStringList({QStringLiteral("%1|10.04.2026|50|-40").arg(t.nC), QStringLiteral("%1|02.06.2026|80|13").arg(t.nC)}));
  // Without the advances, and the paid documents.
  t.d().chkZalohy->setChecked(false);
  EXPECT_EQ(t.Riadky({"doklad_refer"}), QStringList({"A", "B", "C"}));
  t.d().cmbZostava->setCurrentIndex(3);
  EXPECT_TRUE(t.Riadky({"doklad_refer"}).isEmpty());
}

// The bounds as data: a bound left empty in the middle lets the band before it run to
// 9998, so a 120-day delay enters bands 2 and 4; a bound that is no number is reported,
// the band table stays empty and the report still prints.
TEST(REP_StavPohForm, BandsOfTheBounds) {
  struct TPripad {
    QStringList aHranice;
    QStringList aPasma;
    const char* sSprava;
  };
  const QList<TPripad> aPripady{
      {{"1", "31", "", "91", "181"},
       {"EUR|181|9998|0|0", "EUR|91|180|100|100", "EUR|31|9998|100|100", "EUR|1|30|0|0"},
       ""},
      {{"", "", "", "", ""}, {}, ""},
      {{"1", "abc", "61", "91", "181"}, {}, "Chyba pri nápočte neuhradenej sumy po lehote splatnosti !"}};
  for (const TPripad& p : aPripady) {
    TStav t;
    t.Hranice(p.aHranice);
    t.Faktura(QStringLiteral("A"), QDate(2026, 1, 10), QDate(2026, 1, 31), "100", "100");
    t.Otvor();
    t.d().cmbZostava->setCurrentIndex(2);
    const QString sPdf = t.k.Pdf(t.d(), QStringLiteral("pasma.pdf"));
    EXPECT_EQ(t.Pasma(), p.aPasma) << p.aHranice.join(u',').toStdString();
    const QString sSprava = QString::fromUtf8(p.sSprava);
    EXPECT_EQ(t.k.s.Messages().left(sSprava.size()), sSprava);
    EXPECT_TRUE(QFileInfo::exists(sPdf));
  }
}

// The payables: received invoices, and the advances received from customers drawn on
// issued invoices; the first entry date is the default "od" date.
TEST(REP_StavZavForm, PayablesAndReceivedAdvances) {
  TStav t(false);
  const int nVypis = t.k.Doklad(2, QStringLiteral("BV1"), QStringLiteral("Výpis 1"));
  t.Faktura(QStringLiteral("D1"), QDate(2026, 2, 3), QDate(2026, 3, 3), "40", "40");
  const int nZ = t.Zaloha(nVypis, QDate(2026, 5, 5), "100", "100");
  const int nOF = t.Faktura(QStringLiteral("OF"), QDate(2026, 5, 10), QDate(2026, 5, 20), "100", "0", "pohladavky");
  t.Cerpanie(nOF, "pohladavky", nZ, "100");
  t.Otvor();
  EXPECT_EQ(t.d().Od(), QDate(2026, 2, 3));
  EXPECT_EQ(t.d().cmbUsp->itemText(4), QStringLiteral("Kniha došlých faktúr (doklad)"));
  t.d().cmbZostava->setCurrentIndex(0);
  EXPECT_EQ(t.Riadky({"doklad_refer", "doklad_nazov", "neuhr_suma", "skupina_faktury_refer"}),
            QStringList({"D1|Faktúra D1|40|", "BV1|r. 3|0|ZA"}));
  const QString sText = PdfText(t.k.Pdf(t.d(), QStringLiteral("stavzav.pdf")));
  EXPECT_EQ(t.k.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Stav záväzkov"))) << sText.toStdString();
}

// A missing date is refused with its message and its editor focused; a database
// without documents leaves the "od" date empty, so the report cannot start.
TEST(REP_StavPohForm, DatesAreRequired) {
  TStav t;
  t.Otvor();
  EXPECT_FALSE(t.d().Od().isValid());
  EXPECT_FALSE(t.d().FBeforeOK());
  EXPECT_EQ(t.k.s.Messages(), QStringLiteral("Dátum od je povinný údaj !"));
  t.d().tblParam.Edit();
  t.d().tblParam.FieldByName("DATUM_OD").SetAsDateTime(QDate(2026, 1, 1).startOfDay());
  t.d().tblParam.FieldByName("DATUM_DO").SetValue(QVariant());
  t.d().tblParam.Post();
  EXPECT_FALSE(t.d().FBeforeOK());
  EXPECT_TRUE(t.k.s.Messages().endsWith(QStringLiteral("Dátum do je povinný údaj !")));
}

// The clerk picks the selection and the order by keyboard from the focused state list;
// the variables tell the template how the rows are sorted and selected. A filter
// naming a column the rows lack fails with the report's message and writes nothing.
TEST(REP_StavPohForm, ChoicesByKeyboardAndAFaultyFilter) {
  TPohladavky t;
  t.d().show();
  t.d().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&t.d()));
  t.d().VFocus();
  ASSERT_EQ(QApplication::focusWidget(), t.d().cmbZostava);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(t.d().cmbZostava, Qt::Key_Up);
  EXPECT_EQ(t.d().cmbZostava->currentText(), QStringLiteral("Neuhradené faktúry po lehote splatnosti"));
  QTest::keyClick(t.d().cmbZostava, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(t.d().cmbUsp->currentText(), QStringLiteral("Čísla partnera a čísla faktúry"));
  TSYS_Report& report = t.host.frxReport;
  t.k.Pdf(t.d(), QStringLiteral("volby.pdf"));
  EXPECT_EQ(report.Variable(QStringLiteral("PARTNER")).toInt(), 1);
  EXPECT_EQ(report.Variable(QStringLiteral("OMESK")).toInt(), 1);
  t.filter.sFilterString = QStringLiteral("(neznamy_stlpec = 1)");
  const QString sPdf = t.k.home.File(QStringLiteral("chyba.pdf"));
  t.d().bCreatePDF = true;
  t.d().FRun();
  EXPECT_TRUE(t.k.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !"))) << t.k.s.Messages().toStdString();
  EXPECT_FALSE(QFileInfo::exists(sPdf));
}

// The five selections and the six orders over a small fixture as of 31 May: L paid in
// full after its due date, T paid in full on time, O open and overdue, N open and not
// yet due (in koruna, CZK), and the advance paid to the supplier (open, aged from its
// issue). A late full payment is listed among all after the due date, not among the
// unpaid ones; only the order by partner name does not start with the currency.
TEST(REP_StavPohForm, SelectionsAndOrders) {
  TStav t;
  const int nVypis = t.k.Doklad(2, QStringLiteral("BV1"), QStringLiteral("Výpis 1"));
  const int nL = t.Faktura(QStringLiteral("L"), QDate(2026, 3, 1), QDate(2026, 3, 15), "50", "0");
  const int nT = t.Faktura(QStringLiteral("T"), QDate(2026, 3, 2), QDate(2026, 3, 20), "40", "0");
  t.Faktura(QStringLiteral("O"), QDate(2026, 3, 3), QDate(2026, 4, 1), "30", "30");
  t.Faktura(QStringLiteral("N"), QDate(2026, 3, 4), QDate(2026, 6, 30), "20", "20", nullptr, "CZK");
  t.Uhrada(nL, nVypis, 1, QDate(2026, 3, 25), "50");
  t.Uhrada(nT, nVypis, 2, QDate(2026, 3, 18), "40");
  t.Zaloha(nVypis, QDate(2026, 5, 5), "100", "0");
  t.Otvor();
  struct TPripad {
    int nStav;
    QStringList aDoklady;
  };
  for (const TPripad& p : {TPripad{0, {"N", "L", "O", "T", "BV1"}}, TPripad{1, {"O", "BV1"}},
                           TPripad{2, {"L", "O", "BV1"}}, TPripad{3, {"L", "T"}}, TPripad{4, {"N", "O", "BV1"}}}) {
    t.d().cmbZostava->setCurrentIndex(p.nStav);
    EXPECT_EQ(t.Riadky({"doklad_refer"}), p.aDoklady) << p.nStav;
  }
  t.d().cmbZostava->setCurrentIndex(0);
  struct TPoradie {
    int nUsp;
    QStringList aDoklady;
  };
  for (const TPoradie& p : {TPoradie{2, {"N", "L", "T", "O", "BV1"}}, TPoradie{4, {"N", "BV1", "L", "O", "T"}},
                            TPoradie{5, {"L", "T", "O", "N", "BV1"}}}) {
    t.d().cmbUsp->setCurrentIndex(p.nUsp);
    EXPECT_EQ(t.Riadky({"doklad_refer"}), p.aDoklady) << p.nUsp;
  }
}
