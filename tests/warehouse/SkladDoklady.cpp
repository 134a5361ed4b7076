/*
 * Prepares a client for stock documents and lets a test save documents, run function 95 on them
 * and read the resulting cards. The constructor fills the members with the numbers of the store,
 * folder, materials, unit and movement kinds, and the other methods and the tests work with these.
 * Documents are saved through the record class, while cards are read straight from the tables. The
 * working date is global to the program, so the destructor puts the earlier one back.
 */
#include "warehouse/SkladDoklady.h"

#include "support/FunctionLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"

#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TSkladDoklady::TSkladDoklady() {
  dPovodny = SYS_Global->GetCurDate();
  SYS_Global->SetCurDate(QDate(2026, 3, 15));
  t.AsOwner(S("INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING"));
  Stav(2026, "2");
  nSklad = data.Sklad(S("S1"));
  nZlozka = 70701;
  // The folder is tied to the store through zlozka_skl, so the store must already have its number.
  t.AsOwner(S("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
              "VALUES (%1, 'S1', 707, '########', 'N', 'N', 'A');"
              "UPDATE ksz.utvary_hlavicka SET zlozka_skl = %1 WHERE cislo_subjektu = %2")
                .arg(nZlozka)
                .arg(nSklad));
  nSkupina = data.Skupina(S("07"), t.Ucet(S("112001"), 2026));
  nMaterial = data.Material(S("070000000123"), nSkupina);
  nMaterial2 = data.Material(S("070000000124"), nSkupina);
  nMj = data.Mj(S("ks"));
  nSadzba = t.owner.Value(S("SELECT cislo_subjektu FROM ksz.skl_sadzby_dph WHERE percento = 23")).toInt();
  // Each row points at the member that receives the number of the new kind, which keeps code, type
  // and account of a kind together.
  const struct {
    int* pPohyb;
    const char *sRefer, *sTyp, *sUcet;
  } aPohyby[] = {{&nNakup, "01", "1", "321001"},     {&nPrijem, "02", "3", "611001"},  {&nPredaj, "50", "5", "504001"},
                 {&nSpotreba, "60", "6", "501001"}, {&nManko, "70", "7", "549001"}, {&nPrecenenie, "90", "9", "648001"}};
  for (const auto& p : aPohyby) {
    *p.pPohyb = data.Pohyb(S(p.sRefer), S(p.sTyp));
    // Both materials belong to nSkupina, so one rule for each kind covers them.
    data.Pravidlo(*p.pPohyb, nSkupina, t.Ucet(S(p.sUcet), 2026));
  }
  // Tests then see only the messages they cause themselves.
  t.prompter.aMessages.clear();
}

TSkladDoklady::~TSkladDoklady() { SYS_Global->SetCurDate(dPovodny); }

void TSkladDoklady::Stav(int nRok, const char* sStav) {
  // May be called again for the same year: only the warehouse state is replaced, uzavrety stays as
  // it was.
  t.AsOwner(S("INSERT INTO ksz.uzavierky (rok, uzavrety, sklad) VALUES (%1, 'N', '%2') "
              "ON CONFLICT (rok) DO UPDATE SET sklad = EXCLUDED.sklad")
                .arg(nRok)
                .arg(QLatin1String(sStav)));
}

int TSkladDoklady::Doklad(int nPohyb, const QDate& d, const QList<TRiadok>& aRiadky) {
  std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  auto& z = static_cast<TSKL_DokladyZaznam&>(*p);
  if (!z.FReset(nZlozka))
    return 0;
  // An invalid date clears the field, so a test can try a document without a date.
  if (d.isValid())
    z.Pole("datum").SetAsDate(d);
  else
    z.Pole("datum").Clear();
  z.Pole("pohyb").SetAsInteger(nPohyb);
  for (const TRiadok& r : aRiadky) {
    if (!z.FResetPolozka())
      return 0;
    // With nMaterial 0 the line stays without a material.
    if (r.nMaterial > 0)
      z.VyberMaterialu(r.nMaterial);
    // Fills in "ks" only when choosing the material left no unit.
    if (z.PoleRiadku("mj").AsInteger() == 0)
      z.PoleRiadku("mj").SetAsInteger(nMj);
    z.PoleRiadku("mnozstvo").SetAsCurrency(Currency(QString::fromLatin1(r.sMnozstvo)));
    if (*r.sJednCena)
      z.PoleRiadku("jedn_cena").SetAsCurrency(Currency(QString::fromLatin1(r.sJednCena)));
    // The value is computed once quantity and unit price are in. A given sCena is written
    // afterwards, or the computation would replace it.
    z.VypocetHodnoty();
    if (*r.sCena)
      z.PoleRiadku("cena").SetAsCurrency(Currency(QString::fromLatin1(r.sCena)));
    // With several lines each is posted before the next begins; a single line stays open and is
    // left to FUpdate().
    if (aRiadky.size() > 1 && !z.PostPolozka())
      return 0;
  }
  return z.FUpdate(true) ? z.nCislo_subjektu : 0;
}

QString TSkladDoklady::Realizuj(const QList<int>& aDoklady) {
  std::unique_ptr<TSYS_PrehladGridForm> p;
  // ASSERT cannot be used in a function that returns a value, so a failed creation is reported
  // here and ends below with an empty log.
  EXPECT_TRUE(CreateFunkcia(TSKL_DokladyZaznam::nTrieda, 95, p, nZlozka)) << t.Messages().toStdString();
  if (!p)
    return {};
  // The list and its count describe the same selection and are set together.
  p->aSubjekty = aDoklady;
  p->nPocetSub = static_cast<int>(aDoklady.size());
  const QString sLog = BehFunkcie(*p);
  FreeFunkcia(p);
  return sLog;
}

QString TSkladDoklady::Karta(int nMat, int nRok) {
  // concat_ws skips NULL columns, so an empty column shortens the text. Two cards of one store,
  // material and year would make the inner query fail.
  return t.owner
      .Value(S("SELECT coalesce((SELECT concat_ws('|', k.mnozstvo, k.cena, k.jedn_cena) FROM ksz.skl_karty_hlavicka k "
               "JOIN ksz.subjekty s USING (cislo_subjektu) WHERE k.sklad = %1 AND k.material = %2 AND s.rok = %3), '-')")
                 .arg(nSklad)
                 .arg(nMat)
                 .arg(nRok))
      .toString();
}
