#include "reports/books/JUKnihyKlient.h"
#include "reports/books/REP_JUKratkoMajForm.h"
#include "reports/books/REP_JUMajetokForm.h"

#include "support/ReportTools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The fixture's asset card (of 2024, depreciated in 2024 and 2025, and a row of 2026
// too), its archive copy of March 2025 under a register row of its own, and a card
// whose register row is of 2026; the asset month of 2025 is nMesiac.
struct TMajetok {
  explicit TMajetok(int nMesiac) {
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET majetok_mesiac = :m WHERE rok = 2025"),
                     {{QStringLiteral("m"), QString::number(nMesiac)}});
    k.f.s.owner.Exec(QStringLiteral("UPDATE ksz.maj_karty SET vyrcislo = 'AKT', d_opravky = 3666.70"));
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.maj_odpisy (cislo_subjektu, karta, rok_vypoctu, odpis) VALUES "
                                    "(:o, :k, 2026, 999)"),
                     {{QStringLiteral("o"), k.f.Zaznam(9502, 2026)}, {QStringLiteral("k"), k.f.nKartaMajetku}});
    nKopia = k.f.Zaznam(9501, 2025, QStringLiteral("M-3"), QStringLiteral("Stroj v marci"));
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.maj_archiv (cislo_subjektu, karta, archiv_rok, archiv_mesiac, vyrcislo) "
                                    "VALUES (:a, :k, 2025, 3, 'ARCH')"),
                     {{QStringLiteral("a"), nKopia}, {QStringLiteral("k"), k.f.nKartaMajetku}});
    nBuduca = k.f.Karta(2026, QStringLiteral("50"), {}, QString());
  }
  TREP_JUMajetokForm& Dialog(int i, const QList<int>& aOznacene) {
    p = TREP_ParamRegistry::Instance().Create(QLatin1String(TREP_JUMajetokForm::aZoznamy[i].sTrieda));
    p->FormCreate();
    p->nSubjektAkt = k.f.nKartaMajetku;
    p->aSubjekty = aOznacene;
    p->nPocetSub = aOznacene.size();
    p->FInit(500, 9501);
    return dynamic_cast<TREP_JUMajetokForm&>(*p);
  }
  TJUKnihyKlient k;
  int nKopia = 0, nBuduca = 0;
  std::unique_ptr<TREP_ParamForm> p;
};

QStringList Mesiace(const QComboBox* c) {
  QStringList a;
  for (int i = 0; i < c->count(); ++i)
    a << c->itemText(i);
  return a;
}

} // namespace

// The months offered are those already processed: in month 5 "január" to "apríl"
// with "apríl" chosen; in month 1 none and no archive; in month 13 all twelve, the
// current cards not offered; "aktuálny záznam" whatever is marked.
TEST(REP_JUMajetokForm, MonthsOfTheArchive) {
  {
    TMajetok t(5);
    auto& d = t.Dialog(0, {t.k.f.nKartaMajetku, t.nBuduca});
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Inventárne karty"));
    EXPECT_EQ(Mesiace(d.cmbKartyMes), QStringList({"január", "február", "marec", "apríl"}));
    EXPECT_EQ(d.cmbKartyMes->currentText(), QStringLiteral("apríl"));
    EXPECT_TRUE(d.rbtKartyAkt->isChecked() && d.rbtKartyArch->isEnabled() && !d.cmbKartyMes->isEnabled());
    EXPECT_TRUE(d.rbtKartyJeden->isChecked());
    d.rbtKartyArch->click();
    EXPECT_TRUE(d.cmbKartyMes->isEnabled());
    d.rbtKartyAkt->click();
    EXPECT_FALSE(d.cmbKartyMes->isEnabled());
  }
  {
    TMajetok t(1);
    auto& d = t.Dialog(1, {});
    EXPECT_EQ(d.cmbKartyMes->count(), 0);
    EXPECT_FALSE(d.rbtKartyArch->isEnabled());
    EXPECT_TRUE(d.rbtKartyAkt->isChecked());
  }
  {
    TMajetok t(13);
    auto& d = t.Dialog(1, {});
    EXPECT_EQ(d.cmbKartyMes->count(), 12);
    EXPECT_EQ(d.cmbKartyMes->currentText(), QStringLiteral("december"));
    EXPECT_FALSE(d.rbtKartyAkt->isEnabled());
    EXPECT_TRUE(d.rbtKartyArch->isChecked());
    EXPECT_TRUE(d.cmbKartyMes->isEnabled());
  }
}

// The current cards or a month's archive copies, each row with its card's id; the
// copy's number and name its own; a card of a later year not printed though marked;
// the tax depreciation up to the working year; the list's day.
TEST(REP_JUMajetokForm, CardsCopiesAndTheirDepreciation) {
  TMajetok t(5);
  auto& d = t.Dialog(0, {t.k.f.nKartaMajetku, t.nBuduca});
  d.rbtKartyOd->click();
  auto q = d.Karty();
  EXPECT_EQ(Riadky(*q, {"refer", "vyrcislo", "d_vst_cena", "d_opravky"}), QStringList{"M|AKT|12000.00|3666.70"});
  d.rbtKartyArch->click();
  d.cmbKartyMes->setCurrentIndex(2);
  auto a = d.Karty();
  EXPECT_EQ(Riadky(*a, {"refer", "nazov", "vyrcislo"}), QStringList{"M-3|Stroj v marci|ARCH"});
  EXPECT_EQ(a->FieldByName(QStringLiteral("cislo_subjektu")).AsInteger(), t.k.f.nKartaMajetku);
  auto o = d.Odpisy();
  EXPECT_EQ(Riadky(*o, {"rok_vypoctu", "odpis"}), QStringList({"2024|1666.70", "2025|2000.00"}));
  const QString sPdf = t.k.Pdf(d, QStringLiteral("karty.pdf"));
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(t.k.f.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Inventárna karta č. M-3"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("1 666,70"))) << sText.toStdString();
  EXPECT_FALSE(sText.contains(QStringLiteral("999"))) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-invkarty.png"))));

  TMajetok u(2);
  auto& z = u.Dialog(1, {});
  EXPECT_EQ(z.Datum(), QDate(2025, 2, 28));
  z.rbtKartyArch->click();
  EXPECT_EQ(z.Datum(), QDate(2025, 1, 31));
  z.rbtKartyAkt->click();
  const QString sZoznam = PdfText(u.k.Pdf(z, QStringLiteral("zoznam.pdf")));
  EXPECT_TRUE(sZoznam.contains(QStringLiteral("Zoznam dlhodobého majetku k 28.02.2025"))) << sZoznam.toStdString();
  EXPECT_TRUE(sZoznam.contains(QStringLiteral("12 000,00"))) << sZoznam.toStdString();
}

// The low-value assets acquired up to the day, of any year, disposed ones too unless
// "len zaradené"; by place and number on request.
TEST(REP_JUKratkoMajForm, RegisterAtTheDay) {
  TJUKnihyKlient k;
  const struct {
    const char *sRefer, *sMiesto, *sZar, *sVyr;
  } aMajetok[] = {{"K1", "Sklad", "'2023-05-01'", "NULL"}, {"K2", "Kancelária", "'2025-01-10'", "'2025-02-01'"},
                  {"K3", "Dielňa", "'2025-03-01'", "NULL"}, {"K4", "Sklad", "'2025-09-01'", "NULL"}};
  for (const auto& m : aMajetok)
    // The dates are the test's own.
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_km (cislo_subjektu, cena, datzar, datvyr, miesto) "
                                    "VALUES (:n, 10, %1, %2, :m)").arg(QLatin1String(m.sZar), QLatin1String(m.sVyr)),
                     {{QStringLiteral("n"), k.f.Zaznam(356, 0, QLatin1String(m.sRefer), QStringLiteral("Vec"))},
                      {QStringLiteral("m"), QString::fromUtf8(m.sMiesto)}});
  auto p = k.Dialog(QStringLiteral("TREP_JUKratkoMajForm"), 356, 356);
  auto& d = dynamic_cast<TREP_JUKratkoMajForm&>(*p);
  EXPECT_EQ(d.edtKuDnu->date(), QDate::currentDate());
  EXPECT_TRUE(d.D1->isChecked());
  d.edtKuDnu->setDate(QDate(2025, 6, 30));
  auto q = d.Majetok();
  EXPECT_EQ(Riadky(*q, {"refer"}), QStringList({"K1", "K2", "K3"}));
  d.D2->click();
  auto m = d.Majetok();
  EXPECT_EQ(Riadky(*m, {"refer"}), QStringList({"K3", "K2", "K1"}));
  d.chkLenZaradene->setChecked(true);
  auto z = d.Majetok();
  EXPECT_EQ(Riadky(*z, {"refer"}), QStringList({"K3", "K1"}));
  const QString sText = PdfText(k.Pdf(d, QStringLiteral("kratko.pdf")));
  EXPECT_EQ(k.f.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("len zaradený majetok"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Dielňa"))) << sText.toStdString();
}
