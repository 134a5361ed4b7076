#include "reports/payroll/REP_MZDRozuctForm.h"

#include "payroll/closing/MZD_UctPohPrehlad.h"
#include "payroll/closing/MZD_UctovnePohyby.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The dialog as the launcher makes it by name, in a firm whose payroll month is
// nMesiac, with the listing's template in the program folder.
struct TRozuct {
  explicit TRozuct(int nMesiac) : m(t, nMesiac) {
    t.AsOwner(S("INSERT INTO ksz.firma (rok, firma_nazov) SELECT 2026, 'Mzdy s.r.o.' "
                "WHERE NOT EXISTS (SELECT 1 FROM ksz.firma WHERE rok = 2026)"));
    QDir().mkpath(home.File(S("reports")));
    EXPECT_TRUE(QFile::copy(SourceDir() + S("/reports/frx_mzd_rozuct.xml"), home.File(S("reports/frx_mzd_rozuct.xml"))));
    std::unique_ptr<TREP_ParamForm> p = TREP_ParamRegistry::Instance().Create(S("TREP_MZDRozuctForm"));
    d.reset(dynamic_cast<TREP_MZDRozuctForm*>(p.release()));
    EXPECT_TRUE(d);
    d->FormCreate();
    EXPECT_TRUE(d->FInit(923, 923)) << t.Messages().toStdString();
  }
  // The report exported to PDF; its text.
  QString Pdf(TSYS_ReportForm& host) {
    const QString sPdf = home.File(S("rozuct.pdf"));
    QFile::remove(sPdf);
    SYS_ReportForm = &host;
    t.prompter.aSaveFiles << sPdf;
    d->bCreatePDF = true;
    d->FRun();
    SYS_ReportForm = nullptr;
    // The last print kept to be looked at.
    QFile::remove(QDir::temp().filePath(S("kolmarx-mzd-rozuct.pdf")));
    QFile::copy(sPdf, QDir::temp().filePath(S("kolmarx-mzd-rozuct.pdf")));
    return QFileInfo::exists(sPdf) ? PdfText(sPdf) : QString();
  }
  TClientSession t;
  TTempHome home;
  TMzdyZamestnanci m;
  std::unique_ptr<TREP_MZDRozuctForm> d;
};

QStringList Riadky(TSYS_DataSet& q, const QStringList& aPolia) {
  QStringList a;
  for (q.First(); !q.Eof(); q.Next()) {
    QStringList r;
    for (const QString& s : aPolia)
      r << q.FieldByName(s).AsString().trimmed();
    a << r.join(u'|');
  }
  return a;
}

} // namespace

// The month offered is the last closed one: April for payroll month 5, January for
// 1, December for 13 (all closed); the user picks another from the list.
TEST(REP_MZDRozuctForm, OffersTheLastClosedMonth) {
  for (const auto& [nMesiac, sMesiac] : {std::pair{5, "apríl"}, std::pair{1, "január"}, std::pair{13, "december"},
                                         std::pair{7, "jún"}}) {
    SCOPED_TRACE(nMesiac);
    TRozuct r(nMesiac);
    ASSERT_TRUE(TKlavesnica::Zobraz(*r.d));
    EXPECT_EQ(r.d->cmbMZDPohMes->currentText(), S(sMesiac));
    EXPECT_EQ(r.d->cmbMZDPohMes->count(), 12);
    EXPECT_EQ(r.d->cmbDo, nullptr) << "none of the payroll dialogs' shared choices";
    EXPECT_EQ(r.d->chkOznacene, nullptr);
    EXPECT_TRUE(r.d->FSaveParams());
    ASSERT_TRUE(TKlavesnica::Vyber(r.d->cmbMZDPohMes, S("marec"), TKlavesnica::TOdchod::Tab));
    EXPECT_EQ(r.d->Mesiac(), 3);
  }
}

// Payroll month 7 prints June: its records of the working year by employee (the
// social fund's first, it has none) and item, each with the journal lines posted
// from it; a record never posted has none, a reversed one says "Stornovaný"; July's
// records and those of another year's register stay out. The signatures print the
// second signature picture only where the firm keeps one and the box is ticked.
TEST(REP_MZDRozuctForm, PrintsTheMonthsRecordsWithTheirJournalLines) {
  TRozuct r(7);
  const TMzdyZamestnanci::TZamestnanec z = r.m.Zamestnanec(S("100"));
  const int n521 = r.t.Ucet(S("521000"), 2020), n331 = r.t.Ucet(S("331000"), 2020);
  TMZD_UctovnePohyby g;
  const auto Zapis = [&](const char* sNazov, const char* sDm, const char* sSuma, int nPracovnik, const QDate& d,
                         int nPolozka) {
    TMZD_UctovnePohyby::TPohyb p{S(sNazov), S(sDm), Currency(QString::fromLatin1(sSuma)), n521, n331, nPracovnik,
                                 0, 0, 0, d};
    EXPECT_TRUE(g.UlozUctovnyPohyb(p, nPolozka)) << r.t.Messages().toStdString();
    return r.t.owner.Value(S("SELECT max(cislo_subjektu) FROM ksz.mzd_uctovne_pohyby")).toInt();
  };
  const QDate dJun(2026, 6, 30);
  const int nMzda = Zapis("Mzda", "101", "1200", z.nPracovnik, dJun, 1);
  const int nStorno = Zapis("Daň", "491", "80", z.nPracovnik, dJun, 2);
  Zapis("Tvorba sociálneho fondu", "311", "15", 0, dJun, 1);
  Zapis("Mzda", "101", "999", z.nPracovnik, QDate(2026, 7, 31), 1);
  const int nIny = Zapis("Mzda", "101", "777", z.nPracovnik, dJun, 3);
  r.t.owner.Exec(S("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = :n"), {{S("n"), nIny}});
  {
    TMZD_UctPohPrehlad prehlad;
    prehlad.nTriedaG = prehlad.nZlozkaG = 923;
    prehlad.aSubjekty = {nMzda, nStorno};
    prehlad.nPocetSub = 2;
    SYS_AuditLog->StartAudit();
    prehlad.FUctuj(true);
    SYS_AuditLog->StopAudit();
  }
  r.t.owner.Exec(S("UPDATE ksz.mzd_uctovne_pohyby SET stav = 'S' WHERE cislo_subjektu = :n"), {{S("n"), nStorno}});
  ASSERT_EQ(r.d->cmbMZDPohMes->currentText(), S("jún"));

  const auto q = r.d->Data();
  EXPECT_EQ(Riadky(*q, {S("pracovnik"), S("dm"), S("dm_nazov"), S("suma"), S("stav")}),
            (QStringList{S("|311|Tvorba sociálneho fondu|15|Zapísaný"), S("100|101|Mzda|1200|Rozúctovaný"),
                         S("100|491|Daň|80|Stornovaný")}));
  const QString sMzda = r.t.owner.Value(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = :n"),
                                        {{S("n"), nMzda}}).toString();
  const QString sStorno = r.t.owner.Value(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = :n"),
                                          {{S("n"), nStorno}}).toString();
  const auto j = r.d->Dennik();
  EXPECT_EQ(Riadky(*j, {S("prv_doklad_refer"), S("md_ucet_refer"), S("dal_ucet_refer"), S("md_pracovnik_refer"), S("suma")}),
            (QStringList{sMzda + S("|521000|331000||1200"), sStorno + S("|521000|331000||80")}));

  TSYS_ReportForm host;
  const QString sText = r.Pdf(host);
  EXPECT_EQ(r.t.Messages(), QString());
  for (const char* s : {"Obdobie: jún 2026", "Stornovaný", "Tvorba sociálneho fondu", "1 200,00"})
    EXPECT_TRUE(sText.contains(S(s))) << s << "\n" << sText.toStdString();
  for (const char* s : {"999,00", "777,00"})
    EXPECT_FALSE(sText.contains(S(s))) << s;

  const struct {
    bool bPodpis2;
    bool bKontroloval;
    const char* sFlags; // rozúčtoval kontroloval schválil
  } aPodpisy[] = {{false, true, "000"}, {true, false, "100"}, {true, true, "110"}};
  for (const auto& c : aPodpisy) {
    SCOPED_TRACE(c.sFlags);
    r.t.AsOwner(c.bPodpis2 ? S("UPDATE ksz.firma SET podpis2 = '\\x89504e47'::bytea WHERE rok = 2026")
                           : S("UPDATE ksz.firma SET podpis2 = NULL WHERE rok = 2026"));
    r.d->chkKontroloval->setChecked(c.bKontroloval);
    TSYS_ReportForm h;
    r.Pdf(h);
    EXPECT_EQ(PodpisoveZnaky(h.frxReport), QLatin1String(c.sFlags));
  }
}

// A month without records prints both sections empty and still names the month.
TEST(REP_MZDRozuctForm, AMonthWithoutRecordsNamesTheMonth) {
  TRozuct r(7);
  TSYS_ReportForm host;
  const QString sText = r.Pdf(host);
  EXPECT_EQ(r.t.Messages(), QString());
  EXPECT_TRUE(sText.contains(S("Obdobie: jún 2026"))) << sText.toStdString();
  EXPECT_EQ(r.d->Data()->RecordCount(), 0);
  EXPECT_EQ(r.d->Dennik()->RecordCount(), 0);
}
