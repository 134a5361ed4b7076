#include "reports/books/JUKnihyKlient.h"
#include "reports/books/REP_JUSkladoveKartyForm.h"

#include "support/ReportTools.h"

#include <QDateEdit>
#include <QDir>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// The stock-card print on the fixture's goods card and a card opened with 2 at 1.00
// that takes 1 at 2.00 on 01.02.2025 and another 1 at 9.00 on 01.01.2026, the card of
// 2024 marked too.
struct TKarty {
  TKarty() {
    nKarta2 = k.f.Zaznam(55, 2025, QStringLiteral("000002"), QStringLiteral("Spojka"));
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_hlavicka (cislo_subjektu, skladpol, mj, datum, cena_ps, "
                                    "stav_ps, cena_ks, stav_ks) VALUES (:k, '9100000002', 'ks', '2025-01-01', 1, 2, 9, 9)"),
                     {{QStringLiteral("k"), nKarta2}});
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_polozka (cislo_subjektu, riadok, datpoh, text_r, druhpoh, "
                                    "jedcena, kusy) VALUES (:k, 1, '2025-02-01', 'Nákup', 'P', 2, 1), "
                                    "(:k, 2, '2026-01-01', 'Neskorší', 'P', 9, 1)"),
                     {{QStringLiteral("k"), nKarta2}});
    nKarta2024 = k.f.Zaznam(55, 2024, QStringLiteral("000000"), QStringLiteral("Minuloročná"));
    k.f.s.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_karty_hlavicka (cislo_subjektu, cena_ps, stav_ps) VALUES (:k, 1, 1)"),
                     {{QStringLiteral("k"), nKarta2024}});
  }
  TREP_JUSkladoveKartyForm& Dialog(const QList<int>& aOznacene) {
    p = TREP_ParamRegistry::Instance().Create(QStringLiteral("TREP_JUSkladoveKartyForm"));
    p->FormCreate();
    p->nSubjektAkt = k.f.nKartaTovaru;
    p->aSubjekty = aOznacene;
    p->nPocetSub = aOznacene.size();
    p->FInit(53, 55);
    return dynamic_cast<TREP_JUSkladoveKartyForm&>(*p);
  }
  TJUKnihyKlient k;
  int nKarta2 = 0, nKarta2024 = 0;
  std::unique_ptr<TREP_ParamForm> p;
};

const QStringList aStav{"refer", "stav_ks", "cena_ks", "cena_celkom", "cena_celkom_ps"};

} // namespace

// The card the day after its issue: 7 at 1.3667, worth 9.57; at the year's end 10 at
// 1.5000 worth 15.00, its stored state never read; the second card's receipt makes
// 3 at 1.3333 worth 4.00 and its movement of 2026 is left out; a card of 2024 is not
// printed though marked.
TEST(REP_JUSkladoveKartyForm, StateReplayedAtTheDay) {
  TKarty t;
  auto& d = t.Dialog({});
  EXPECT_TRUE(d.rbtKartyJeden->isChecked());
  EXPECT_TRUE(d.D1->isChecked());
  EXPECT_EQ(d.edtKuDnu->date(), QDate::currentDate());
  d.edtKuDnu->setDate(QDate(2025, 3, 2));
  auto q = d.Karty();
  EXPECT_EQ(Riadky(*q, aStav), QStringList{"000001|7.00|1.36|9.57|10.00"});
  EXPECT_EQ(q->FieldByName(QStringLiteral("cena_ks")).AsCurrency().ToNumeric(), QStringLiteral("1.3667"));
  d.edtKuDnu->setDate(QDate(2025, 12, 31));
  auto k = d.Karty();
  EXPECT_EQ(Riadky(*k, aStav), QStringList{"000001|10.00|1.50|15.00|10.00"});

  auto& o = t.Dialog({t.nKarta2024, t.k.f.nKartaTovaru, t.nKarta2});
  EXPECT_TRUE(o.rbtKartyOd->isChecked());
  o.edtKuDnu->setDate(QDate(2025, 12, 31));
  auto a = o.Karty();
  EXPECT_EQ(Riadky(*a, aStav), QStringList({"000001|10.00|1.50|15.00|10.00", "000002|3.00|1.33|4.00|2.00"}));
  auto m = o.Pohyby();
  EXPECT_EQ(Riadky(*m, {"text_r", "cena"}), QStringList({"Príjem|6.40", "Výdaj|6.83", "Príjem|4.50", "Precenenie|0.00", "Nákup|2.00"}));
  EXPECT_EQ(t.k.f.s.Messages(), QString());
}

// "bez pohybov" prints the cards without the bands of their movements, "s pohybmi"
// with them.
TEST(REP_JUSkladoveKartyForm, PrintWithAndWithoutMovements) {
  TKarty t;
  auto& d = t.Dialog({t.k.f.nKartaTovaru, t.nKarta2});
  d.edtKuDnu->setDate(QDate(2025, 3, 2));
  const QString sBez = PdfText(t.k.Pdf(d, QStringLiteral("bez.pdf")));
  EXPECT_EQ(t.k.f.s.Messages(), QString());
  EXPECT_TRUE(sBez.contains(QStringLiteral("Skladové karty ku dňu 02.03.2025"))) << sBez.toStdString();
  EXPECT_TRUE(sBez.contains(QStringLiteral("1,3667"))) << sBez.toStdString();
  EXPECT_TRUE(sBez.contains(QStringLiteral("9,57"))) << sBez.toStdString();
  EXPECT_FALSE(sBez.contains(QStringLiteral("Výdaj"))) << sBez.toStdString();
  d.D2->click();
  const QString sPdf = t.k.Pdf(d, QStringLiteral("s.pdf"));
  const QString sS = PdfText(sPdf);
  EXPECT_TRUE(sS.contains(QStringLiteral("Výdaj"))) << sS.toStdString();
  EXPECT_TRUE(sS.contains(QStringLiteral("Nákup"))) << sS.toStdString();
  EXPECT_FALSE(sS.contains(QStringLiteral("Precenenie"))) << sS.toStdString();
  EXPECT_TRUE(PdfPage(sPdf, 1, 60).save(QDir::temp().filePath(QStringLiteral("kolmarx-ju-skladkarty.png"))));
}
