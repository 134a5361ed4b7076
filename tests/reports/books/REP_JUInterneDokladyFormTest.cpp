#include "reports/books/JUKnihyKlient.h"
#include "reports/books/REP_JUInterneDokladyForm.h"

#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Internal documents of 25.05.2025 and of 25.05.2024, each with a VAT record per
// line on the delivered input codes 001 (basic), 002 (reduced), 003 (second
// reduced): a "-" line on 001, a "+" line on 002, a "U" line on 003 and a line of
// another operation on 001.
struct TInterne {
  TInterne() {
    n2025 = k.nInterny;
    n2024 = k.f.Zaznam(54, 2025, QStringLiteral("ID000002"), QStringLiteral("Starší"));
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_interne_hlavicka (cislo_subjektu, stav, datum, suma_pri, suma_vyd) "
                                    "VALUES (:d, 'Z', '2024-05-25', 200, 400)"),
                     {{QStringLiteral("d"), n2024}});
    for (int nDoklad : {n2025, n2024}) {
      const struct {
        int nRiadok;
        const char *sOperacia, *sKod, *sZaklad, *sDph;
      } aRiadky[] = {{1, "-", "001", "100", "23"}, {2, "+", "002", "200", "38"}, {3, "U", "003", "300", "15"},
                     {4, "X", "001", "50", "11.5"}};
      for (const auto& r : aRiadky) {
        k.f.s.owner.Exec(
            QStringLiteral("INSERT INTO ksz.ju_interne_polozka (cislo_subjektu, riadok, text_r, operacia, suma_r, sadzba) "
                           "SELECT :d, :r, 'Riadok ' || :rt, :o, CAST(:z AS numeric), cislo_subjektu FROM ksz.subjekty "
                           "WHERE zlozka = 26 AND refer = :k"),
            {{QStringLiteral("d"), nDoklad}, {QStringLiteral("r"), r.nRiadok}, {QStringLiteral("rt"), QString::number(r.nRiadok)},
             {QStringLiteral("o"), QLatin1String(r.sOperacia)},
             {QStringLiteral("z"), QString::fromLatin1(r.sZaklad)}, {QStringLiteral("k"), QLatin1String(r.sKod)}});
        k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, zaklad, dph) "
                                        "VALUES (:n, :d, :r, CAST(:z AS numeric), CAST(:v AS numeric))"),
                         {{QStringLiteral("n"), k.f.Zaznam(9507, 2025)}, {QStringLiteral("d"), nDoklad},
                          {QStringLiteral("r"), r.nRiadok}, {QStringLiteral("z"), QString::fromLatin1(r.sZaklad)},
                          {QStringLiteral("v"), QString::fromLatin1(r.sDph)}});
      }
    }
  }
  ~TInterne() {
    SYS_Global->SetCurDate(dStary);
    SYS_Global->sRok = QStringLiteral("2025");
  }
  // The dialog of working date dDnes in working year nRok, on the current document
  // nAkt with the marked ones.
  std::unique_ptr<TREP_ParamForm> Dialog(const QDate& dDnes, int nAkt, const QList<int>& aOznacene) {
    SYS_Global->SetCurDate(dDnes);
    SYS_Global->sRok = QString::number(dDnes.year());
    auto p = TREP_ParamRegistry::Instance().Create(QStringLiteral("TREP_JUInterneDokladyForm"));
    p->FormCreate();
    p->nSubjektAkt = nAkt;
    p->aSubjekty = aOznacene;
    p->nPocetSub = aOznacene.size();
    p->FInit(52, 54);
    return p;
  }
  TJUKnihyKlient k;
  int n2025 = 0, n2024 = 0;
  QDate dStary = SYS_Global->GetCurDate();
};

const QStringList aDph{"refer",        "zaklad_v_vst", "dph_v_vst",     "zaklad_n_vys", "dph_n_vys", "zaklad_nn_vst",
                       "dph_nn_vst",   "zaklad_v_vys", "zaklad_n_vst",  "zaklad_nn_vys"};

} // namespace

// The rate groups are those of the working date: in 2025 the 23 % record in the
// basic rate's input columns, 19 % in the reduced output, 5 % in the second
// reduced input; in 2024 20 % and 10 %, while the second reduced rate has none then
// and its columns stay empty; a line of another operation is in no column.
TEST(REP_JUInterneDokladyForm, VatColumnsByTheWorkingDatesRates) {
  TInterne t;
  auto p = t.Dialog(QDate(2025, 6, 30), t.n2025, {});
  auto& d = dynamic_cast<TREP_JUInterneDokladyForm&>(*p);
  EXPECT_EQ(d.sTyp, QStringLiteral("_0125"));
  EXPECT_TRUE(d.rbtAkt->isChecked());
  auto q = d.Doklady();
  EXPECT_EQ(Riadky(*q, aDph), QStringList{"ID000001|100.00|23.00|200.00|38.00|300.00|15.00|0.00|0.00|0.00"});

  auto s = t.Dialog(QDate(2024, 12, 31), t.n2024, {});
  auto& d24 = dynamic_cast<TREP_JUInterneDokladyForm&>(*s);
  EXPECT_EQ(d24.sTyp, QString());
  auto q24 = d24.Doklady();
  EXPECT_EQ(Riadky(*q24, aDph), QStringList{"ID000002|100.00|23.00|200.00|38.00|0.00|0.00|0.00|0.00|0.00"});
  EXPECT_EQ(t.k.f.s.Messages(), QString());
}

// Two marked documents preselect them all, printed in the order of their numbers
// with their lines; all marked with none marked prints nothing; each year's
// template.
TEST(REP_JUInterneDokladyForm, MarkedDocumentsAndTheTemplateOfTheYear) {
  TInterne t;
  auto p = t.Dialog(QDate(2025, 6, 30), t.n2025, {t.n2024, 0, t.n2025});
  auto& d = dynamic_cast<TREP_JUInterneDokladyForm&>(*p);
  EXPECT_TRUE(d.rbtAll->isChecked());
  auto q = d.Doklady();
  EXPECT_EQ(Riadky(*q, {"refer", "text", "suma_vyd"}), QStringList({"ID000001|Interný|20.00", "ID000002|Starší|400.00"}));
  auto l = d.Polozky();
  EXPECT_EQ(Riadky(*l, {"text_r"}).size(), 8);
  const QString sPdf = t.k.Pdf(d, QStringLiteral("interne.pdf"));
  const QString sText = PdfText(sPdf);
  EXPECT_EQ(t.k.f.s.Messages(), QString());
  EXPECT_TRUE(sText.contains(QStringLiteral("Interný doklad č. ID000002"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Sadzba základná 23 %"))) << sText.toStdString();
  EXPECT_TRUE(sText.contains(QStringLiteral("Riadok 3"))) << sText.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-interny.png"))));

  auto z = t.Dialog(QDate(2025, 6, 30), t.n2025, {0});
  auto& dz = dynamic_cast<TREP_JUInterneDokladyForm&>(*z);
  dz.rbtAll->setChecked(true);
  auto qz = dz.Doklady();
  EXPECT_TRUE(Riadky(*qz, {"refer"}).isEmpty());

  auto s = t.Dialog(QDate(2024, 12, 31), t.n2024, {});
  const QString sStary = PdfText(t.k.Pdf(*s, QStringLiteral("interne2024.pdf")));
  EXPECT_TRUE(sStary.contains(QStringLiteral("Sadzba základná\n")) || sStary.contains(QStringLiteral("Sadzba základná ")))
      << sStary.toStdString();
  EXPECT_FALSE(sStary.contains(QStringLiteral("23 %"))) << sStary.toStdString();
}
