#include "reports/documents/REP_PoklDoklForm.h"
#include "reports/documents/REP_PracListForm.h"
#include "reports/documents/REP_PrikazForm.h"

#include "reports/documents/DokladDialog.h"
#include "invoices/EpohClient.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TREP_DokladForm> Dialog(const char* sTrieda, int nAkt, int nZlozka = 0) {
  return DokladDialog<TREP_DokladForm>(sTrieda, nAkt, nZlozka);
}

// The working year sRok while the object lives.
struct TRok {
  explicit TRok(const char* s) : sStary(SYS_Global->sRok) { SYS_Global->sRok = QLatin1String(s); }
  ~TRok() { SYS_Global->sRok = sStary; }
  QString sStary;
};

} // namespace

// Each document print runs from its template into a PDF without a message: the
// invoice kinds over a saved invoice (the delivery note in the dictionary's
// language), the others with nothing chosen; the export names follow the partner
// and pairing mark, the delivery note's is the base name.
TEST(REP_Doklady, EveryDialogPrintsFromItsTemplate) {
  TEpohClient t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
  t.s.AsOwner(QStringLiteral("INSERT INTO ksz.slovnik_hlavicka (cislo_subjektu, vyraz) VALUES (1, 'DODACÍ LIST');"
                             "INSERT INTO ksz.slovnik_polozka (cislo_subjektu, riadok, jazyk, preklad) VALUES "
                             "(1, 1, 'EN', 'DELIVERY NOTE')"));
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  for (const QString& s : QDir(SourceDir() + QStringLiteral("/reports")).entryList({QStringLiteral("frx_*.xml")}))
    ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/") + s, home.File(QStringLiteral("reports/") + s)));
  const struct {
    const char* sTrieda;
    bool bFaktura;
    const char* sExport; // a prefix of the export name; null: the base name
    const char* sText;
  } aCases[] = {
      {"TREP_ZalFakturaForm", true, "zalohova_faktura_P0001_2026060001", "ZÁLOHOVÁ FAKTÚRA"},
      {"TREP_DodaciListForm", true, nullptr, "DELIVERY NOTE"},
      {"TREP_PracListForm", true, "prac_list_P0001_2026060001", "PRACOVNÝ LIST"},
      {"TREP_PriPredForm", false, nullptr, "Strana"},
      {"TREP_PoklDoklForm", false, nullptr, "Strana"},
      {"TREP_PrikazForm", false, nullptr, "Strana"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sTrieda);
    const auto f = Dialog(c.sTrieda, c.bFaktura ? z.nCislo_subjektu : 0);
    ASSERT_TRUE(f);
    if (f->cmbJazyk)
      f->cmbJazyk->setCurrentIndex(1);
    const QString sExport = f->FGetExportFileName();
    if (c.sExport)
      EXPECT_EQ(sExport, QLatin1String(c.sExport));
    else
      EXPECT_TRUE(sExport.startsWith(u'_')) << sExport.toStdString();
    TSYS_ReportForm host;
    host.frmParam = f.get();
    SYS_ReportForm = &host;
    const QString sPdf = home.File(QLatin1String(c.sTrieda) + QStringLiteral(".pdf"));
    t.s.prompter.aSaveFiles << sPdf;
    f->bCreatePDF = true;
    f->FRun();
    SYS_ReportForm = nullptr;
    EXPECT_EQ(t.s.Messages(), QString());
    t.s.prompter.aMessages.clear();
    EXPECT_TRUE(PdfText(sPdf).contains(QString::fromUtf8(c.sText))) << PdfText(sPdf).toStdString();
  }
}

// The work sheet takes the template and the rates of the working year, whatever
// the invoice's date: an invoice delivered in 2024 prints in 2026 from "_0125" with
// its 20 % code outside the classes of 2026, and in 2024 from the template without
// a suffix.
TEST(REP_Doklady, WorkSheetFollowsTheWorkingYear) {
  TEpohClient t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.pohladavky_hlavicka SET d_dodania = '2024-12-10' WHERE cislo_subjektu = :n"),
                 {{QStringLiteral("n"), z.nCislo_subjektu}});
  EXPECT_EQ(TREP_PracListForm::Sablona(), QStringLiteral("prac_list_0125"));
  {
    TRok rok("2024");
    EXPECT_EQ(TREP_PracListForm::Sablona(), QStringLiteral("prac_list"));
  }
  TREP_PracListForm f;
  f.FormCreate();
  f.nSubjektAkt = z.nCislo_subjektu;
  ASSERT_TRUE(f.FInit(31, 30));
  const auto q = f.Hlavicky();
  // 20 % is neither 23 % nor 19 % nor 5 %, the rates of the working date.
  EXPECT_EQ(CurrToStrDot(q->FieldByName("zaklad_v").AsCurrency(), 2) + u' ' +
                CurrToStrDot(q->FieldByName("zaklad_n").AsCurrency(), 2),
            QStringLiteral("0.00 0.00"));
  SYS_Global->SetCurDate(QDate(2024, 12, 15));
  EXPECT_EQ(CurrToStrDot(f.Hlavicky()->FieldByName("zaklad_v").AsCurrency(), 2), QStringLiteral("100.00"));
}

// A cash voucher shows the first six lines of its posting by source line; its
// template follows the working year; its top margin is proposed at 15 mm.
TEST(REP_Doklady, CashVoucherSixJournalLinesAndPeriodTemplate) {
  TEpohClient t;
  const int nDoklad = t.Zaznam(TEpohClient::nZlozka, QStringLiteral("PD1"));
  for (int nRiadok : {8, 3, 1, 7, 2, 6, 5, 4}) {
    const int n = t.Zaznam(TEpohClient::nZlozka, QStringLiteral("DN%1").arg(nRiadok));
    t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, suma, datum, mesiac) "
                                  "VALUES (:n, :d, :r, :s, localtimestamp, 6)"),
                   {{QStringLiteral("n"), n}, {QStringLiteral("d"), nDoklad}, {QStringLiteral("r"), nRiadok},
                    {QStringLiteral("s"), nRiadok * 10.0}});
  }
  TREP_PoklDoklForm f;
  f.FormCreate();
  f.nSubjektAkt = nDoklad;
  ASSERT_TRUE(f.FInit(21, 0));
  const auto j = f.Dennik();
  QStringList aRiadky;
  for (j->First(); !j->Eof(); j->Next())
    aRiadky << j->FieldByName("prv_riadok").AsString();
  EXPECT_EQ(aRiadky, (QStringList{"1", "2", "3", "4", "5", "6"}));
  for (const auto& [sRok, sSablona] : {std::pair{"2010", "pokldokl"}, std::pair{"2011", "pokldokl_0111"},
                                       std::pair{"2024", "pokldokl_0111"}, std::pair{"2025", "pokldokl_0125"}}) {
    TRok rok(sRok);
    EXPECT_EQ(TREP_PoklDoklForm::Sablona(), QLatin1String(sSablona)) << sRok;
  }
  Currency nHore(10), nVlavo(12);
  bool bFix = true;
  ASSERT_TRUE(f.FMargins(nHore, nVlavo, bFix));
  EXPECT_EQ(nHore, Currency(15));
  EXPECT_EQ(nVlavo, Currency(12));
  EXPECT_FALSE(bFix);
}

// Lines per page and constant symbols of a payment order: the payroll's folder
// takes them from the year's payroll configuration, any other folder prints 15 or
// 25 lines with constant symbols.
TEST(REP_Doklady, PaymentOrderLinesPerPage) {
  TEpohClient t;
  const struct {
    int nZlozka;
    const char* sKonfig; // "pocpol konst", null: no configuration row
    bool bNazov;
    int nPocet, nKonst;
  } aCases[] = {
      {935, "10 A", true, 10, 1}, {935, "40 N", true, 15, 0}, {935, "0 A", false, 25, 1},
      {935, nullptr, true, 15, 0}, {30, "10 N", true, 15, 1},  {30, nullptr, false, 25, 1},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(std::to_string(c.nZlozka) + " " + (c.sKonfig ? c.sKonfig : "none"));
    t.s.AsOwner(QStringLiteral("DELETE FROM ksz.mzd_konfig_prikaz WHERE rok = 2026"));
    if (c.sKonfig) {
      const QStringList a = QString::fromLatin1(c.sKonfig).split(u' ');
      t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_konfig_prikaz (rok, pocpol, konst) VALUES (2026, :p, :k)"),
                     {{QStringLiteral("p"), a[0].toInt()}, {QStringLiteral("k"), a[1]}});
    }
    const auto p = Dialog("TREP_PrikazForm", 0, c.nZlozka);
    auto* f = dynamic_cast<TREP_PrikazForm*>(p.get());
    ASSERT_TRUE(f);
    f->chkNazovPrijemcu->setChecked(c.bNazov);
    EXPECT_EQ(f->PocetAKonst(), std::make_pair(c.nPocet, c.nKonst));
  }
}
