#include "reports/vat/KVDPHTlacClient.h"
#include "reports/vat/REP_DPHKontrolaKVForm.h"

#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

using TForm = TREP_DPHKontrolaKVForm;

namespace {

// Documents of every source around May of year nRok. From 2016 the amounts are
// those of the rows of working papers nPodklady, up to 2015 those of the lines'
// VAT records; each document and line is written with both, so that a run shows
// which one it read.
struct TDoklady : TKVDPHTlacClient {
  int nRok;
  int nPodklady = 0, nVykaz = 0, nKod = 0;
  int nRiadokPodkladov = 0;

  explicit TDoklady(int nRok = 2026) : nRok(nRok) {
    nKod = Zaznam(26, QStringLiteral("K23"), nRok);
    nPodklady = Zaznam(64, QStringLiteral("PDPH000001"), nRok);
    Vloz(QStringLiteral("podklady_dph_hlavicka"), {{"cislo_subjektu", nPodklady}, {"druh_vykazu", "R"},
                                                   {"obdobie_mesiac", 5}, {"obdobie_rok", nRok}, {"mesiac_od", 5},
                                                   {"mesiac_do", 5}});
    nVykaz = Vykaz(QStringLiteral("KV000001"), {{"druh_vykazu", "R"}, {"obdobie_mesiac", 5}, {"obdobie_rok", nRok},
                                               {"mesiac_od", 5}, {"mesiac_do", 5}, {"podklady_dph", nPodklady}});
  }
  QDate Den(int nMesiac, int nDen) const { return QDate(nRok, nMesiac, nDen); }

  // The line's VAT record and, unless sUplZaklad is null, its working-papers row.
  void Dph(int nDoklad, int nRiadok, const char* sUprDph, const char* sUplZaklad, const char* sUplUprDph) {
    const int n = Zaznam(25, QStringLiteral("DPH"), nRok);
    Vloz(QStringLiteral("suma_dph"), {{"cislo_subjektu", n}, {"prv_doklad", nDoklad}, {"prv_riadok", nRiadok},
                                      {"upr_dph", Suma(sUprDph)}});
    if (sUplZaklad)
      Vloz(QStringLiteral("podklady_dph_polozka"),
           {{"cislo_subjektu", nPodklady}, {"riadok", ++nRiadokPodkladov}, {"prv_doklad", nDoklad},
            {"prv_riadok", nRiadok}, {"upl_zaklad", Suma(sUplZaklad)}, {"upl_upr_dph", Suma(sUplUprDph)}});
  }

  void Vsetky() {
    // Bank: a line with a VAT code, one without, one of June.
    const int nBV = Zaznam(2, QStringLiteral("BV1"), nRok);
    Vloz(QStringLiteral("bankove_vypisy_hlavicka"), {{"cislo_subjektu", nBV}});
    Vloz(QStringLiteral("bankove_vypisy_polozka"), {{"cislo_subjektu", nBV}, {"riadok", 1}, {"datum_o", Den(5, 10)},
                                                    {"text_r", "Poplatok"}, {"suma_r", Suma("10")}, {"sadzba", nKod},
                                                    {"kod_kv", "B2"}});
    Vloz(QStringLiteral("bankove_vypisy_polozka"), {{"cislo_subjektu", nBV}, {"riadok", 2}, {"datum_o", Den(5, 11)},
                                                    {"text_r", "Úhrada"}, {"suma_r", Suma("500")}});
    Vloz(QStringLiteral("bankove_vypisy_polozka"), {{"cislo_subjektu", nBV}, {"riadok", 3}, {"datum_o", Den(6, 1)},
                                                    {"text_r", "Jún"}, {"suma_r", Suma("20")}, {"sadzba", nKod}});
    // Cash: a receipt with a claimed line, one without working-papers row and one
    // whose claimed VAT is 0; an uncoded expenditure.
    const int nPD1 = Doklad("pokladnicne_doklady", 1, "PD1", {{"typ", "P"}, {"datum", Den(5, 3)}, {"datum_kv", Den(5, 3)},
                                                               {"kod_kv", "D2"}, {"dodatocne_kv", "N"}});
    Riadok("pokladnicne_doklady", nPD1, 1, "Tovar", "50", {{"sadzba", nKod}});
    Dph(nPD1, 1, "11.5", "50", "11.5");
    Riadok("pokladnicne_doklady", nPD1, 2, "Bez podkladu", "30", {{"sadzba", nKod}});
    Dph(nPD1, 2, "6.9", nullptr, nullptr);
    Riadok("pokladnicne_doklady", nPD1, 3, "Nulová DPH", "40", {{"sadzba", nKod}});
    Dph(nPD1, 3, "0", "40", "0");
    Riadok("pokladnicne_doklady", nPD1, 4, "Bez DPH", "5", {});
    const int nPV1 = Doklad("pokladnicne_doklady", 1, "PV1", {{"typ", "V"}, {"datum", Den(5, 4)}, {"datum_kv", Den(5, 4)},
                                                               {"dodatocne_kv", "N"}});
    Riadok("pokladnicne_doklady", nPV1, 1, "Nákup", "20", {{"sadzba", nKod}});
    Dph(nPV1, 1, "4.6", "20", "4.6");
    // Advances' tax documents: received in May, provided in April and in May.
    Doklad("preddavky", 401, "DDPP1", {{"typ", "I"}, {"d_dodania", Den(5, 5)}, {"datum_kv", Den(5, 5)}, {"suma", Suma("123")},
                                       {"kod_kv", "A1"}, {"dodatocne_kv", "N"}});
    Doklad("preddavky", 400, "DDPZ1", {{"typ", "U"}, {"d_dodania", Den(4, 30)}, {"datum_kv", Den(4, 30)},
                                       {"suma", Suma("246")}, {"kod_kv", "B2"}, {"dodatocne_kv", "N"}});
    Doklad("preddavky", 400, "DDPZ2", {{"typ", "U"}, {"d_dodania", Den(5, 20)}, {"datum_kv", Den(5, 20)},
                                       {"suma", Suma("61.5")}, {"kod_kv", "B2"}, {"dodatocne_kv", "N"}});
    // Issued: a claimed line, a line drawing an advance, a line without working-papers
    // row; another receivable with an uncoded line.
    const int nOF1 = Doklad("pohladavky", 30, "OF1", {{"typ", "F"}, {"d_dodania", Den(5, 12)}, {"datum_kv", Den(5, 12)},
                                                      {"dodatocne_kv", "N"}});
    Riadok("pohladavky", nOF1, 1, "Služba", "1000", {{"sadzba", nKod}, {"kod_kv", "A1"}});
    Dph(nOF1, 1, "230", "1000", "230");
    const int nZaloha = Zaznam(29, QStringLiteral("Z1"), nRok);
    Riadok("pohladavky", nOF1, 2, "Záloha", "-100", {{"sadzba", nKod}, {"kod_kv", "A1"}, {"zaloha", nZaloha}});
    Dph(nOF1, 2, "-23", "-100", "-23");
    Riadok("pohladavky", nOF1, 3, "Zaokrúhlenie", "0.02", {{"kod_kv", "A1"}});
    const int nOI1 = Doklad("pohladavky", 30, "OI1", {{"typ", "I"}, {"d_dodania", Den(5, 13)}, {"datum_kv", Den(5, 13)},
                                                      {"dodatocne_kv", "N"}});
    Riadok("pohladavky", nOI1, 1, "Iná", "10", {{"sadzba", nKod}, {"kod_kv", "  "}});
    Dph(nOI1, 1, "2.3", "10", "2.3");
    // Received: a coded and an uncoded line; a document of June; another payable and
    // an invoice of supplementary statements.
    const int nDF1 = Doklad("zavazky", 31, "DF1", {{"typ", "F"}, {"d_dodania", Den(5, 14)}, {"datum_kv", Den(5, 14)},
                                                   {"dodatocne_kv", "N"}});
    Riadok("zavazky", nDF1, 1, "Materiál", "400", {{"sadzba", nKod}, {"kod_kv", "B2"}});
    Dph(nDF1, 1, "92", "400", "92");
    Riadok("zavazky", nDF1, 2, "Nezaradený", "100", {{"sadzba", nKod}});
    Dph(nDF1, 2, "23", "100", "23");
    const int nDF3 = Doklad("zavazky", 31, "DF3", {{"typ", "F"}, {"d_dodania", Den(5, 31)}, {"datum_kv", Den(6, 2)},
                                                   {"dodatocne_kv", "N"}});
    Riadok("zavazky", nDF3, 1, "Jún", "1", {{"kod_kv", "B2"}});
    const int nDI1 = Doklad("zavazky", 31, "DI1", {{"typ", "I"}, {"d_dodania", Den(5, 15)}, {"datum_kv", Den(5, 15)},
                                                   {"dodatocne_kv", "2"}});
    Riadok("zavazky", nDI1, 1, "Doplnený", "60", {{"sadzba", nKod}, {"kod_kv", "B1"}});
    Dph(nDI1, 1, "13.8", "60", "13.8");
    const int nDF2 = Doklad("zavazky", 31, "DF2", {{"typ", "F"}, {"d_dodania", Den(5, 16)}, {"datum_kv", Den(5, 16)},
                                                   {"dodatocne_kv", "1"}});
    Riadok("zavazky", nDF2, 1, "Zrušený", "70", {{"sadzba", nKod}, {"kod_kv", "B2"}});
  }

  int Doklad(const char* sTabulka, int nZlozka, const char* sRefer, const TPolia& aHlavicka) {
    const int n = Zaznam(nZlozka, QLatin1String(sRefer), nRok, QStringLiteral("Doklad ") + QLatin1String(sRefer));
    Vloz(QLatin1String(sTabulka) + QStringLiteral("_hlavicka"), TPolia{{"cislo_subjektu", n}} + aHlavicka);
    return n;
  }
  void Riadok(const char* sTabulka, int nDoklad, int nRiadok, const char* sText, const char* sSuma, const TPolia& aPolia) {
    Vloz(QLatin1String(sTabulka) + QStringLiteral("_polozka"),
         TPolia{{"cislo_subjektu", nDoklad}, {"riadok", nRiadok}, {"text_r", QString::fromUtf8(sText)},
                {"suma_r", Suma(sSuma)}} +
             aPolia);
  }
};

// The listed rows as "typ doklad_refer kod_kv suma dodatocne_kv nazov".
QStringList Zoznam(TSYS_DataSet& ds) {
  QStringList a;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    QStringList aPolia;
    for (const char* s : {"typ", "doklad_refer", "kod_kv", "suma", "dodatocne_kv", "nazov"})
      aPolia << ds.FieldByName(QLatin1String(s)).AsString();
    a << aPolia.join(u' ');
  }
  return a;
}

QStringList Zoznam(const TForm::TVyber& v) { return Zoznam(*TForm::Data(v)); }

} // namespace

// From 2016: the period and the amounts of the marked statement's working papers,
// narrowed by the three filters. A cash line without working-papers row (or with
// no claimed VAT) is left out, an invoice line without one shows its own amount; an
// uncoded or blank-coded line is "XX".
TEST(REP_DPHKontrolaKVForm, FiltersFrom2016) {
  TDoklady t;
  t.Vsetky();
  const QStringList aBezny{"1 BV1/1 B2 10 N Poplatok",
                           "2 PD1/1 D2 61,5 N Tovar",
                           "3 PV1/1 XX 24,6 N Nákup",
                           "4 DDPP1 A1 123 N Doklad DDPP1",
                           "5 DDPZ2 B2 61,5 N Doklad DDPZ2",
                           "6 OF1/1 A1 1230 N Služba",
                           "6 OF1/2 A1 -123 N Záloha",
                           "6 OF1/3 A1 0,02 N Zaokrúhlenie",
                           "7 OI1/1 XX 12,3 N Iná",
                           "8 DF1/1 B2 492 N Materiál",
                           "8 DF1/2 XX 123 N Nezaradený"};
  struct TCase {
    int nFilter1;
    const char* sFilter2;
    bool bDod;
    QStringList aRiadky;
  } const aCases[] = {
      {3, "00", false, aBezny},
      {1, "00", false,
       {aBezny[0], aBezny[1], aBezny[3], aBezny[4], aBezny[5], aBezny[6], aBezny[7], aBezny[9]}},
      {2, "00", false, {aBezny[2], aBezny[8], aBezny[10]}},
      {3, "B2", false, {aBezny[0], aBezny[4], aBezny[9]}},
      {1, "A1", false, {aBezny[3], aBezny[5], aBezny[6], aBezny[7]}},
      {2, "B2", false, {}},
      {3, "00", true, {"8 DF2/1 B2 70 1 Zrušený", "9 DI1/1 B1 73,8 2 Doplnený"}},
      {1, "B1", true, {"9 DI1/1 B1 73,8 2 Doplnený"}},
  };
  for (const TCase& c : aCases) {
    TForm::TVyber v;
    v.bOd2016 = true;
    v.nRok = 2026;
    v.nOd = v.nDo = 5;
    v.nPodklady = t.nPodklady;
    v.nFilter1 = c.nFilter1;
    v.sFilter2 = QLatin1String(c.sFilter2);
    v.bDodatocne = c.bDod;
    EXPECT_EQ(Zoznam(v), c.aRiadky) << c.nFilter1 << " " << c.sFilter2 << " " << c.bDod;
  }
}

// Up to 2015 the amounts are those of the VAT records: a cash line adds its
// deductible VAT and needs a record with some, an invoice line adds it unless it
// draws an advance; the working papers are not read.
TEST(REP_DPHKontrolaKVForm, AmountsUpTo2015) {
  TDoklady t(2015);
  t.Vsetky();
  TForm::TVyber v;
  v.nRok = 2015;
  v.nOd = 4;
  v.nDo = 6;
  EXPECT_EQ(Zoznam(v), (QStringList{"1 BV1/1 B2 10 N Poplatok", "1 BV1/3 XX 20 N Jún", "2 PD1/1 D2 61,5 N Tovar",
                                    "2 PD1/2 D2 36,9 N Bez podkladu", "3 PV1/1 XX 24,6 N Nákup",
                                    "4 DDPP1 A1 123 N Doklad DDPP1", "5 DDPZ1 B2 246 N Doklad DDPZ1",
                                    "5 DDPZ2 B2 61,5 N Doklad DDPZ2", "6 OF1/1 A1 1230 N Služba",
                                    "6 OF1/2 A1 -100 N Záloha", "6 OF1/3 A1 0,02 N Zaokrúhlenie",
                                    "7 OI1/1 XX 12,3 N Iná", "8 DF1/1 B2 492 N Materiál",
                                    "8 DF1/2 XX 123 N Nezaradený", "8 DF3/1 B2 1 N Jún"}));
}

// Up to 2015 the dialog opens on the year's open VAT period as the payer files it;
// a closed year selects nothing and so lists nothing. The filters start from all
// documents, whatever was saved.
TEST(REP_DPHKontrolaKVForm, PeriodOfTheDialogUpTo2015) {
  TDoklady t(2015);
  t.Vsetky();
  struct TCase {
    const char* sMesacny;
    const char* sObdobie;
    bool bMesiac;
    int nIndex, nOd, nDo, nRiadkov;
    const char* sObdobieText;
  } const aCases[] = {
      {"A", "005", true, 4, 5, 5, 12, "( rok: 2015 - mesiac: máj )"},
      {"a", "006", true, 5, 6, 6, 2, "( rok: 2015 - mesiac: jún )"},
      {"N", "204", false, 1, 4, 6, 15, "( rok: 2015 - 2. štvrťrok )"},
      {"N", "500", false, -1, 0, 0, 0, "( rok: 2015 -  )"},
      {"A", "013", true, -1, 0, 0, 0, "( rok: 2015 - mesiac:  )"},
  };
  SYS_Global->sRok = QStringLiteral("2015");
  for (const TCase& c : aCases) {
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2015, :m, :o) "
                                  "ON CONFLICT (rok) DO UPDATE SET mesacny_platca = :m, danove_obdobie = :o"),
                   {{QStringLiteral("m"), QLatin1String(c.sMesacny)}, {QStringLiteral("o"), QLatin1String(c.sObdobie)}});
    TForm f;
    f.FormCreate();
    f.tblParam.Edit();
    f.tblParam.FieldByName(QStringLiteral("FILTER1")).SetAsInteger(1);
    f.tblParam.FieldByName(QStringLiteral("FILTER2")).SetAsString(QStringLiteral("B2"));
    f.tblParam.Post();
    ASSERT_TRUE(f.FInit(58, 60));
    EXPECT_EQ(f.rbtDPH_Mesiac->isChecked(), c.bMesiac) << c.sObdobie;
    EXPECT_EQ(f.cmbDPH_Mesiac->isEnabled(), c.bMesiac) << c.sObdobie;
    EXPECT_EQ(f.cmbDPH_Stvrtrok->isEnabled(), !c.bMesiac) << c.sObdobie;
    EXPECT_EQ((c.bMesiac ? f.cmbDPH_Mesiac : f.cmbDPH_Stvrtrok)->currentIndex(), c.nIndex) << c.sObdobie;
    EXPECT_TRUE(f.lblTitle->isHidden());
    EXPECT_EQ(f.DBFilter1->currentText(), QStringLiteral("Všetky doklady"));
    EXPECT_EQ(f.DBFilter2->currentText(), QStringLiteral("Všetky odseky"));
    const TForm::TVyber v = f.Vyber();
    EXPECT_EQ(std::pair(v.nOd, v.nDo), std::pair(c.nOd, c.nDo)) << c.sObdobie;
    EXPECT_EQ(Zoznam(v).size(), c.nRiadkov) << c.sObdobie;
    EXPECT_EQ(f.Obdobie(), QString::fromUtf8(c.sObdobieText)) << c.sObdobie;
  }
  // The radio buttons switch the combos over.
  TForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(58, 60));
  f.rbtDPH_Stvrtrok->click();
  EXPECT_TRUE(f.cmbDPH_Stvrtrok->isEnabled());
  EXPECT_FALSE(f.cmbDPH_Mesiac->isEnabled());
  f.rbtDPH_Mesiac->click();
  EXPECT_TRUE(f.cmbDPH_Mesiac->isEnabled());
  EXPECT_FALSE(f.cmbDPH_Stvrtrok->isEnabled());
}

// From 2016 without a marked statement the dialog says so and the run is refused:
// nothing is read or printed.
TEST(REP_DPHKontrolaKVForm, RefusesWithoutAMarkedStatement) {
  TDoklady t;
  t.Vsetky();
  t.Sablony();
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  TForm f;
  f.FormCreate();
  ASSERT_TRUE(f.FInit(58, 60));
  EXPECT_EQ(f.lblTitle->text(), QStringLiteral("Nie je označený záznam pre KV DPH !"));
  EXPECT_TRUE(f.grpTlacit->isHidden());
  f.bCreatePDF = true;
  EXPECT_FALSE(f.FRun());
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Nie je označený záznam pre KV DPH !"));
  EXPECT_TRUE(host.frxReport.DataSetNames().isEmpty());
  EXPECT_TRUE(host.frxReport.Pages().empty());
}

// The marked statement's list chosen in the dialog, printed to PDF with the
// variables of the run; for a quarterly statement the period names the quarter.
TEST(REP_DPHKontrolaKVForm, PrintsTheMarkedStatement) {
  TDoklady t;
  t.Vsetky();
  t.Sablony();
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  TForm f;
  f.FormCreate();
  f.nSubjektAkt = t.nVykaz;
  ASSERT_TRUE(f.FInit(58, 60));
  EXPECT_EQ(f.lblTitle->text(), QStringLiteral("KV000001"));
  f.show();
  f.DBFilter1->setCurrentIndex(1);
  emit f.DBFilter1->activated(1);
  EXPECT_EQ(f.tblParam.FieldByName(QStringLiteral("FILTER1")).AsInteger(), 2);
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-kv-kontrola.png"))));
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-kv-kontrola.pdf"));
  QFile::remove(sPdf);
  t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun());
  SYS_ReportForm = nullptr;
  EXPECT_EQ(t.s.Messages(), QString());
  const TSYS_Report& r = host.frxReport;
  EXPECT_EQ(r.TemplateName(), QStringLiteral("frx_dph_kontrola_kv.xml"));
  EXPECT_EQ(r.Variable(QStringLiteral("TITUL")).toString(), QStringLiteral("Podklady pre KV DPH"));
  EXPECT_EQ(r.Variable(QStringLiteral("FILTER")).toString(), QStringLiteral("Len nezaradené doklady, Všetky odseky"));
  EXPECT_EQ(r.Variable(QStringLiteral("OBDOBIE")).toString(), QStringLiteral("( rok: 2026 - mesiac: máj )"));
  EXPECT_EQ(r.Variable(QStringLiteral("DODATOCNE")).toInt(), 0);
  const QString sText = PdfText(sPdf);
  for (const char* s : {"Podklady pre KV DPH", "Len nezaradené doklady", "PV1/1", "OI1/1", "DF1/2", "Prijaté faktúry"})
    EXPECT_TRUE(sText.contains(QString::fromUtf8(s))) << s;
  EXPECT_FALSE(sText.contains(QStringLiteral("OF1/1")));
  PdfPage(sPdf, 1, 80).save(QDir::temp().filePath(QStringLiteral("kolmarx-kv-kontrola-pdf.png")));

  f.chkDod->setChecked(true);
  EXPECT_EQ(f.Filter(), QStringLiteral("Len nezaradené doklady, Všetky odseky, len podklady pre dodatočný KV"));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.kv_dph_hlavicka SET obdobie_mesiac = NULL, obdobie_stvrtrok = 2, "
                                "mesiac_od = 4, mesiac_do = 6"));
  EXPECT_EQ(f.Obdobie(), QStringLiteral("( rok: 2026 - 2. štvrťrok )"));
  const TForm::TVyber v = f.Vyber();
  EXPECT_EQ(std::tuple(v.nRok, v.nOd, v.nDo, v.nPodklady, v.nFilter1, v.bDodatocne),
            std::tuple(2026, 4, 6, t.nPodklady, 2, true));
}
