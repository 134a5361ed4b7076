#include "support/FunctionLog.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/documents/FNC_SklStornoForm.h"
#include "warehouse/documents/SKL_DokladyPrehlad.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/documents/SKL_StornoForm.h"
#include "warehouse/SkladDoklady.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
using TOdchod = TKlavesnica::TOdchod;

struct SKL_Stornovanie : ::testing::Test, TSkladDoklady {
  // A document of kind nPohyb with one line of the first material, realised.
  int Realizovany(int nPohyb, const char* sMnozstvo, const char* sJednCena = "", const char* sCena = "",
                  const QDate& d = QDate(2026, 3, 2)) {
    const int n = Doklad(nPohyb, d, {{nMaterial, sMnozstvo, sJednCena, sCena}});
    EXPECT_GT(n, 0) << t.Messages().toStdString();
    EXPECT_TRUE(Realizuj({n}).contains(S("Realizácia skladových dokladov bola úspešne vykonaná !")));
    return n;
  }
  // Function nFunkcia on aDoklady as the overview runs it, its dialog at dDatum and
  // bRealizovat: the function log, or the dialog's refusal.
  QString Storno(int nFunkcia, const QList<int>& aDoklady, const QDate& dDatum = QDate(2026, 3, 10),
                 bool bRealizovat = true) {
    std::unique_ptr<TSYS_PrehladGridForm> p;
    EXPECT_TRUE(CreateFunkcia(TSKL_DokladyZaznam::nTrieda, nFunkcia, p, nZlozka)) << t.Messages().toStdString();
    TSYS_FunkciaUvolni uvolni(p);
    auto* f = p ? dynamic_cast<TFNC_SklStornoForm*>(p->frmParam.get()) : nullptr;
    if (!f) {
      ADD_FAILURE() << "no reversal dialog";
      return {};
    }
    if (!f->FInit(aDoklady))
      return t.Messages();
    f->tblParams.FieldByName("DATUM").SetAsDate(dDatum);
    f->chkRealizovat->setChecked(bRealizovat);
    p->aSubjekty = aDoklady;
    p->nPocetSub = static_cast<int>(aDoklady.size());
    return BehFunkcie(*p);
  }
  // The lines of the reversals of nDoklad as "mnozstvo/cena/prir_cena", and their states.
  QString Storna(int nDoklad) {
    return Owner(S("SELECT coalesce(string_agg(concat_ws('/', p.mnozstvo, p.cena, p.prir_cena) || ' ' || h.stavdokl, "
                   "', ' ORDER BY p.cislo_objektu), '') FROM ksz.skl_doklady_hlavicka h JOIN ksz.skl_doklady_polozka p "
                   "USING (cislo_subjektu) WHERE h.storno_doklad = %1")
                     .arg(nDoklad))
        .toString();
  }
  // The reversed document's state and its line's reversed quantity.
  QString StavDokladu(int nDoklad) {
    return Owner(S("SELECT h.stavdokl || ' ' || string_agg(p.stornovanie::text, ' ' ORDER BY p.riadok) "
                   "FROM ksz.skl_doklady_hlavicka h JOIN ksz.skl_doklady_polozka p USING (cislo_subjektu) "
                   "WHERE h.cislo_subjektu = %1 GROUP BY h.stavdokl")
                     .arg(nDoklad))
        .toString();
  }
  QString Obsah() {
    return Owner(S("SELECT count(*) || ' ' || string_agg(stavdokl, '' ORDER BY cislo_subjektu) || ' ' || "
                   "(SELECT count(*) FROM ksz.skl_karty_polozka) || ' ' || "
                   "(SELECT string_agg(stornovanie::text, ' ' ORDER BY cislo_objektu) FROM ksz.skl_doklady_polozka) "
                   "FROM ksz.skl_doklady_hlavicka"))
        .toString();
  }
};

// Runs fHandle on the line picker once function 96 shows it; fHandle closes it.
void NaVybere(std::function<void(TSKL_StornoForm*)> fHandle, int nPokusov = 500) {
  QTimer::singleShot(10, qApp, [fHandle, nPokusov] {
    if (auto* p = dynamic_cast<TSKL_StornoForm*>(QApplication::activeModalWidget()))
      fHandle(p);
    else if (nPokusov > 0)
      NaVybere(fHandle, nPokusov - 1);
    else
      ADD_FAILURE() << "no line picker";
  });
}

} // namespace

// The clerk reverses 3 of a receipt of 10 at 2.5000 in the line picker (11 first,
// which is more than the line has left and stays in edit); the reversal is realised
// at once and the card loses 7.50. Function 97 then reverses the 7 left with the
// line's remaining value, and the card ends at nothing.
TEST_F(SKL_Stornovanie, PartOfALineThenAllThatIsLeft) {
  for (TOdchod odchod : TKlavesnica::Odchody()) {
    SCOPED_TRACE(TKlavesnica::Nazov(odchod));
    t.AsOwner(S("DELETE FROM ksz.skl_doklady_hlavicka; DELETE FROM ksz.skl_karty_hlavicka"));
    const int nDoklad = Realizovany(nNakup, "10", "2.5000");
    bool bOkno = false;
    NaVybere([&](TSKL_StornoForm* p) {
      bOkno = true;
      EXPECT_EQ(p->windowTitle(), S("Stornovanie riadkov dokladu"));
      EXPECT_EQ(p->Datum(), QDate(2026, 3, 10));
      EXPECT_EQ(p->tblRiadky.RecordCount(), 1);
      EXPECT_EQ(p->tblRiadky.FieldByName("MNOZSTVO").AsCurrency(), Currency(10));
      TKlavesnica::Napis(p->DBStorno_mnozstvo, S("11"), odchod);
      TKlavesnica::Skratka(p, Qt::Key_U, Qt::ControlModifier);
      EXPECT_EQ(t.prompter.aMessages.value(t.prompter.aMessages.size() - 1).sText,
                S("Stornované množstvo nemôže byť väčšie ako celkové množstvo !"));
      EXPECT_TRUE(p->tblRiadky.Editing());
      TKlavesnica::Napis(p->DBStorno_mnozstvo, S("3"), odchod);
      TKlavesnica::Skratka(p, Qt::Key_U, Qt::ControlModifier);
      EXPECT_FALSE(p->tblRiadky.Editing());
      p->close();
    });
    const QString sLog = Storno(TSKL_DokladyPrehlad::nFunkciaStorno, {nDoklad});
    EXPECT_TRUE(bOkno);
    EXPECT_TRUE(sLog.endsWith(S("Stornovanie skladových dokladov bolo úspešne vykonané !"))) << sLog.toStdString();
    EXPECT_EQ(Storna(nDoklad), S("-3.0000/-7.5000/0.0000 R"));
    EXPECT_EQ(StavDokladu(nDoklad), S("C 3.0000"));
    EXPECT_EQ(Karta(nMaterial), S("7.0000|17.5000|2.5000"));

    const QString sVsetko = Storno(TSKL_DokladyPrehlad::nFunkciaHromadneStorno, {nDoklad});
    EXPECT_TRUE(sVsetko.endsWith(S("Stornovanie skladových dokladov bolo úspešne vykonané !"))) << sVsetko.toStdString();
    EXPECT_EQ(Storna(nDoklad), S("-3.0000/-7.5000/0.0000 R, -7.0000/-17.5000/0.0000 R"));
    EXPECT_EQ(StavDokladu(nDoklad), S("S 10.0000"));
    EXPECT_EQ(Karta(nMaterial), S("0.0000|0.0000|0.0000"));
  }
}

// A whole reversal takes what is left of each line's value, so it restores the card
// exactly: an issue of a whole stock of 600 that took 100.00 gives back 100.00, not
// 600 × 0.1667 = 100.02; in two halves 50.01 (the product) and then the 49.99 left.
// A purchase invoiced at 26.00 against 25.00 in stock is reversed at -26.00.
TEST_F(SKL_Stornovanie, WholeReversalRestoresTheValue) {
  Realizovany(nPrijem, "600", "0.1667", "100.00");
  const int nVydaj = Realizovany(nManko, "600");
  ASSERT_EQ(Karta(nMaterial), S("0.0000|0.0000|0.0000"));
  ASSERT_TRUE(Storno(TSKL_DokladyPrehlad::nFunkciaHromadneStorno, {nVydaj}).endsWith(S("úspešne vykonané !")));
  EXPECT_EQ(Storna(nVydaj), S("-600.0000/-100.0000/0.0000 R"));
  EXPECT_EQ(Karta(nMaterial), S("600.0000|100.0000|0.1667"));

  const int nDruhy = Realizovany(nManko, "600", "", "", QDate(2026, 3, 10));
  ASSERT_TRUE(TSKL_DokladyPrehlad::Stornuj({nDruhy}, false, QDate(2026, 3, 10), true,
                                          {{nDruhy, {QDate(2026, 3, 10), {{1, Currency(300)}}}}}))
      << t.Messages().toStdString();
  EXPECT_EQ(Karta(nMaterial), S("300.0000|50.0100|0.1667"));
  EXPECT_EQ(StavDokladu(nDruhy), S("C 300.0000"));
  ASSERT_TRUE(TSKL_DokladyPrehlad::Stornuj({nDruhy}, true, QDate(2026, 3, 10), true)) << t.Messages().toStdString();
  EXPECT_EQ(Storna(nDruhy), S("-300.0000/-50.0100/0.0000 R, -300.0000/-49.9900/0.0000 R"));
  EXPECT_EQ(Karta(nMaterial), S("600.0000|100.0000|0.1667"));

  const int nNakupny = Doklad(nNakup, QDate(2026, 3, 3), {{nMaterial2, "10", "2.5000"}});
  ASSERT_GT(nNakupny, 0) << t.Messages().toStdString();
  t.AsOwner(S("UPDATE ksz.skl_doklady_hlavicka SET fakt_cena = 26 WHERE cislo_subjektu = %1").arg(nNakupny));
  ASSERT_TRUE(Realizuj({nNakupny}).contains(S("bola úspešne vykonaná")));
  ASSERT_TRUE(Storno(TSKL_DokladyPrehlad::nFunkciaHromadneStorno, {nNakupny}).endsWith(S("úspešne vykonané !")));
  EXPECT_EQ(Owner(S("SELECT fakt_cena || ' ' || skl_cena FROM ksz.skl_doklady_hlavicka WHERE storno_doklad = %1")
                      .arg(nNakupny)),
            S("-26.0000 -25.0000"));
}

// A reversal left unrealised stays entered and changes no card; deleting it gives the
// reversed quantity back and the reversed document is realised again.
TEST_F(SKL_Stornovanie, UnrealisedReversalAndItsDeletion) {
  const int nDoklad = Realizovany(nNakup, "10", "2.5000");
  ASSERT_TRUE(Storno(TSKL_DokladyPrehlad::nFunkciaHromadneStorno, {nDoklad}, QDate(2026, 3, 10), false)
                  .endsWith(S("úspešne vykonané !")));
  EXPECT_EQ(Storna(nDoklad), S("-10.0000/-25.0000/0.0000 Z"));
  EXPECT_EQ(StavDokladu(nDoklad), S("S 10.0000"));
  EXPECT_EQ(Karta(nMaterial), S("10.0000|25.0000|2.5000"));
  const int nStorno = Owner(S("SELECT cislo_subjektu FROM ksz.skl_doklady_hlavicka WHERE storno_doklad = %1").arg(nDoklad)).toInt();
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(TSKL_DokladyZaznam::nTrieda);
  ASSERT_TRUE(p->FDelete(nStorno)) << t.Messages().toStdString();
  EXPECT_EQ(StavDokladu(nDoklad), S("R 0.0000"));
}

// What cannot be reversed is refused with its text and nothing is written: a document
// not realised, one reversed whole, nothing chosen in the picker, a date outside the
// year, a year not open for stock (the dialog refuses it before it shows) and a year
// before not closed.
TEST_F(SKL_Stornovanie, RefusedReversals) {
  const int nZapisany = Doklad(nNakup, QDate(2026, 3, 2), {{nMaterial, "5", "2.0000"}});
  const int nStornovany = Realizovany(nNakup, "4", "3.0000");
  ASSERT_GT(nZapisany, 0);
  ASSERT_TRUE(Storno(TSKL_DokladyPrehlad::nFunkciaHromadneStorno, {nStornovany}).endsWith(S("úspešne vykonané !")));
  const QString sKod = S("\"%1\"").arg(Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(nZapisany)).toString());
  const QString sStornovany =
      S("\"%1\"").arg(Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(nStornovany)).toString());
  const struct {
    const char* sNazov;
    int nFunkcia;
    QList<int> aDoklady;
    QDate dDatum;
    const char* sStav;
    QString sText;
  } aPripady[] = {
      {"entered", 97, {nZapisany}, QDate(2026, 3, 10), "2",
       S("Doklad ") + sKod + S(" nie je v stave \"Realizovaný\" alebo \"Čiastočne stornovaný\" !")},
      {"reversed whole", 97, {nStornovany}, QDate(2026, 3, 10), "2", S("Doklad ") + sStornovany + S(" nebol stornovaný !")},
      {"nothing chosen", 96, {}, QDate(2026, 3, 10), "2", QString()},
      {"date outside the year", 97, {}, QDate(2025, 12, 31), "2", S("Chyba pri uložení hlavičky storno dokladu !")},
      {"year closed", 97, {}, QDate(2026, 3, 10), "3", S("Rok je uzavretý, stornovanie dokladov nie je povolené !")},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    const int nNovy = Realizovany(nNakup, "2", "1.0000", "", QDate(2026, 3, 10));
    const QString sStav = Obsah();
    Stav(2026, c.sStav);
    t.prompter.aMessages.clear();
    QList<int> aDoklady = c.aDoklady.isEmpty() ? QList<int>{nNovy} : c.aDoklady;
    if (c.nFunkcia == 96)
      NaVybere([](TSKL_StornoForm* p) { p->close(); });
    const QString sLog = Storno(c.nFunkcia, aDoklady, c.dDatum);
    const QString sOcakavany = c.sText.isEmpty()
                                   ? S("Doklad \"%1\" - stornované množstvo sa rovná nule !")
                                         .arg(Owner(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE cislo_subjektu = %1")
                                                        .arg(nNovy))
                                                  .toString())
                                   : c.sText;
    EXPECT_TRUE(sLog.contains(sOcakavany)) << sLog.toStdString();
    if (QLatin1String(c.sStav) == QLatin1String("2")) {
      EXPECT_TRUE(sLog.endsWith(S("Stornovanie skladových dokladov nebolo úspešné !"))) << sLog.toStdString();
    }
    EXPECT_EQ(Obsah(), sStav);
    Stav(2026, "2");
  }
  Stav(2025, "2");
  const QString sLog = Storno(97, {nStornovany});
  EXPECT_TRUE(sLog.contains(S("Predchádzajúci rok skladu ešte nie je uzavretý, stornovanie dokladov nie je povolené !"))) << sLog.toStdString();
}
