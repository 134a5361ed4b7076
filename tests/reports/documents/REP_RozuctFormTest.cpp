#include "reports/documents/REP_RozuctForm.h"

#include "reports/documents/DokladDialog.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TREP_RozuctForm> Dialog(const char* sTrieda, int nAkt, int nZlozka = 0) {
  return DokladDialog<TREP_RozuctForm>(sTrieda, nAkt, nZlozka);
}

// A journal line of document nDoklad's line nRiadok: debit account sMD, credit sDal.
void Zapis(TBankaClient& t, int nDoklad, int nRiadok, int nMD, int nDal, const char* sSuma) {
  const int n = t.Zaznam(t.nZlozkaEUR, QStringLiteral("DN%1-%2").arg(nDoklad).arg(nRiadok));
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.dennik (cislo_subjektu, prv_doklad, prv_riadok, md_ucet, dal_ucet, suma, "
                                "datum, mesiac) VALUES (:n, :d, :r, :md, :dal, CAST(:s AS numeric), localtimestamp, 6)"),
                 {{QStringLiteral("n"), n}, {QStringLiteral("d"), nDoklad}, {QStringLiteral("r"), nRiadok},
                  {QStringLiteral("md"), nMD}, {QStringLiteral("dal"), nDal}, {QStringLiteral("s"), QString::fromLatin1(sSuma)}});
}

// The report of f exported to a PDF of the program folder home; its text.
QString Pdf(TBankaClient& t, TREP_RozuctForm& f, const TTempHome& home, TSYS_ReportForm& host) {
  const QString sPdf = home.File(f.FormName() + QStringLiteral(".pdf"));
  SYS_ReportForm = &host;
  t.s.prompter.aSaveFiles << sPdf;
  f.bCreatePDF = true;
  f.FRun();
  SYS_ReportForm = nullptr;
  return QFileInfo::exists(sPdf) ? PdfText(sPdf) : QString();
}

void Sablony(const TTempHome& home) {
  QDir().mkpath(home.File(QStringLiteral("reports")));
  for (const QString& s : QDir(SourceDir() + QStringLiteral("/reports")).entryList({QStringLiteral("frx_*rozuct.xml")}))
    ASSERT_TRUE(QFile::copy(SourceDir() + QStringLiteral("/reports/") + s, home.File(QStringLiteral("reports/") + s)));
}

} // namespace

// Every kind is created by its class name, keeps its saved parameters under that
// name, and prints from its template, the heading replaced where it has one; with
// nothing chosen the report is empty but runs.
TEST(REP_RozuctForm, EveryKindPrintsFromItsTemplate) {
  TBankaClient t;
  TTempHome home;
  Sablony(home);
  for (const TREP_RozuctPopis& p : TREP_RozuctForm::aDruhy) {
    SCOPED_TRACE(p.sTrieda);
    const auto f = Dialog(p.sTrieda, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->FormName(), QLatin1String(p.sTrieda).mid(1));
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(p.sNazov));
    EXPECT_TRUE(f->FSaveParams());
    TSYS_ReportForm host;
    Pdf(t, *f, home, host);
    EXPECT_EQ(t.s.Messages(), QString());
    t.s.prompter.aMessages.clear();
    EXPECT_EQ(host.frxReport.HasVariable(QStringLiteral("TM")), p.bTM);
    if (p.sObjekt) {
      EXPECT_EQ(host.frxReport.Object(QLatin1String(p.sObjekt)).Text, QString::fromUtf8(p.sNadpis));
    }
  }
}

// A bank statement of four lines gives four rows, one per line in line order, with
// income and expenditure by the operation, and each row carries the statement's
// whole journal and no other document's. A reversed statement says so; the same
// statement never posted prints its rows without a journal line.
TEST(REP_RozuctForm, BankStatementRowsEachWithTheWholeJournal) {
  TBankaClient t;
  TUCT_BankaZaznam z;
  ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
  for (TBankaClient::TRiadok r : {TBankaClient::TRiadok{"P", "100"}, TBankaClient::TRiadok{"V", "30"},
                                  TBankaClient::TRiadok{"+", "20"}, TBankaClient::TRiadok{"-", "10"}})
    ASSERT_TRUE(t.Riadok(z, r) && z.FUpdate(true)) << t.s.Messages().toStdString();
  const int nVypis = z.nCislo_subjektu;
  const int n221 = t.s.Ucet(QStringLiteral("221001"), 2025), n311 = t.s.Ucet(QStringLiteral("311001"), 2025);
  Zapis(t, nVypis, 1, n221, n311, "100");
  Zapis(t, nVypis, 2, n311, n221, "30");
  Zapis(t, nVypis, 3, n221, n311, "20");
  Zapis(t, nVypis + 100000, 1, n221, n311, "999");
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_vypisy_hlavicka SET stav = 'S' WHERE cislo_subjektu = :v"),
                 {{QStringLiteral("v"), nVypis}});

  const auto f = Dialog("TREP_BankVypRozuctForm", nVypis);
  const auto q = f->Hlavicky();
  QStringList aRiadky;
  for (q->First(); !q->Eof(); q->Next())
    aRiadky << QStringList{q->FieldByName("riadok").AsString(), q->FieldByName("operacia").AsString().trimmed(),
                           CurrToStrDot(q->FieldByName("prijem_tm").AsCurrency(), 2),
                           CurrToStrDot(q->FieldByName("vydaj_tm").AsCurrency(), 2), q->FieldByName("stav_ext").AsString()}
                   .join(u'|');
  EXPECT_EQ(aRiadky, (QStringList{"1|P|100.00|0.00|Stornovaný", "2|V|0.00|30.00|Stornovaný", "3|+|20.00|0.00|Stornovaný",
                                  "4|-|0.00|10.00|Stornovaný"}));
  const auto j = f->Dennik();
  QStringList aDennik;
  for (j->First(); !j->Eof(); j->Next())
    aDennik << j->FieldByName("md_ucet_refer").AsString().trimmed() + u'/' + j->FieldByName("dal_ucet_refer").AsString().trimmed() +
                   u' ' + CurrToStrDot(j->FieldByName("suma").AsCurrency(), 2);
  EXPECT_EQ(aDennik, (QStringList{"221001/311001 100.00", "311001/221001 30.00", "221001/311001 20.00"}));

  TTempHome home;
  Sablony(home);
  TSYS_ReportForm host;
  const QString sText = Pdf(t, *f, home, host);
  EXPECT_EQ(t.s.Messages(), QString());
  EXPECT_EQ(sText.count(QStringLiteral("311001")), 4 * 3) << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("999,00")));
  EXPECT_TRUE(sText.contains(QStringLiteral("Stav: Stornovaný")));

  for (const char* s : {"DELETE FROM ksz.dennik WHERE prv_doklad = :v",
                        "UPDATE ksz.bankove_vypisy_hlavicka SET stav = 'X' WHERE cislo_subjektu = :v"})
    t.s.owner.Exec(QLatin1String(s), {{QStringLiteral("v"), nVypis}});
  const auto g = Dialog("TREP_BankVypRozuctForm", nVypis);
  EXPECT_EQ(g->Hlavicky()->RecordCount(), 4);
  EXPECT_TRUE(g->Hlavicky()->FieldByName("stav_ext").IsNull());
  EXPECT_EQ(g->Dennik()->RecordCount(), 0);
  TSYS_ReportForm host2;
  const QString sBez = Pdf(t, *g, home, host2);
  EXPECT_TRUE(sBez.contains(QStringLiteral("Rozúčtovanie dokladu č."))) << sBez.toStdString();
  EXPECT_FALSE(sBez.contains(QStringLiteral("311001")));
}

// An issued invoice and another receivable share the template: the second shows
// "INÉ POHĽADÁVKY", the first the template's own heading. The three signature
// places print the second signature picture only when the firm keeps one, each
// where its box is ticked.
TEST(REP_RozuctForm, HeadingOfTheSharedTemplateAndSignatureFlags) {
  TBankaClient t;
  TUCT_EpohZaznam z;
  z.Vytvor();
  ASSERT_TRUE(t.Faktura(z, {{"100", true}})) << t.s.Messages().toStdString();
  TTempHome home;
  Sablony(home);
  const struct {
    const char* sTrieda;
    const char* sNadpis;
  } aNadpisy[] = {{"TREP_FakturaRozuctForm", "ODBERATEĽSKÁ FAKTÚRA"}, {"TREP_InePohRozuctForm", "INÉ POHĽADÁVKY"}};
  for (const auto& c : aNadpisy) {
    SCOPED_TRACE(c.sTrieda);
    const auto f = Dialog(c.sTrieda, z.nCislo_subjektu);
    TSYS_ReportForm host;
    const QString sText = Pdf(t, *f, home, host);
    EXPECT_TRUE(sText.contains(QString::fromUtf8(c.sNadpis))) << sText.toStdString();
    EXPECT_TRUE(sText.contains(QStringLiteral("Stav: Zapísaný")));
  }

  const struct {
    bool bPodpis2;
    bool bKontroloval;
    const char* sFlags; // rozúčtoval kontroloval schválil
  } aPodpisy[] = {{false, true, "000"}, {true, false, "100"}, {true, true, "110"}};
  for (const auto& c : aPodpisy) {
    SCOPED_TRACE(c.sFlags);
    t.s.AsOwner(c.bPodpis2 ? QStringLiteral("UPDATE ksz.firma SET podpis2 = '\\x89504e47'::bytea WHERE rok = 2026")
                           : QStringLiteral("UPDATE ksz.firma SET podpis2 = NULL WHERE rok = 2026"));
    const auto f = Dialog("TREP_FakturaRozuctForm", z.nCislo_subjektu);
    EXPECT_TRUE(f->chkRozuctoval->isChecked());
    f->chkKontroloval->setChecked(c.bKontroloval);
    TSYS_ReportForm host;
    Pdf(t, *f, home, host);
    EXPECT_EQ(PodpisoveZnaky(host.frxReport), QLatin1String(c.sFlags));
  }
}

// A shared template without the heading object its kind replaces prints nothing and
// names the object; the kind that keeps the template's heading still prints from it.
TEST(REP_RozuctForm, TemplateWithoutTheHeadingObjectFails) {
  TBankaClient t;
  TTempHome home;
  Sablony(home);
  const QString sSablona = home.File(QStringLiteral("reports/frx_predrozuct.xml"));
  QByteArray a = FileContent(sSablona);
  ASSERT_TRUE(a.contains("name=\"TypMemo\""));
  a.replace("name=\"TypMemo\"", "name=\"Nadpis\"");
  QFile file(sSablona);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(a);
  file.close();
  {
    const auto f = Dialog("TREP_PriPredRozuctForm", 0);
    TSYS_ReportForm host;
    EXPECT_FALSE(Pdf(t, *f, home, host).isEmpty());
    EXPECT_EQ(t.s.Messages(), QString());
  }
  const auto f = Dialog("TREP_PosPredRozuctForm", 0);
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  f->bCreatePDF = true;
  f->FRun();
  SYS_ReportForm = nullptr;
  EXPECT_TRUE(t.s.Messages().startsWith(QStringLiteral("Chyba pri vytváraní zostavy !\r\rChybové hlásenie:\r")));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("TypMemo"))) << t.s.Messages().toStdString();
}
