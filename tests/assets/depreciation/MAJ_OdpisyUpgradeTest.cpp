#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The card's table with its indexes, the classes of the cards and their rows, their
// functions, the cards' lookups and the module's menu.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {S("maj_karty")}) + S("\n--\n") +
         KatalogDotazov(c, {
                               "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                               "WHERE cislo_triedy BETWEEN 507 AND 509",
                               "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) "
                               "FROM ksz.funkcie f WHERE cislo_triedy BETWEEN 507 AND 508",
                               "SELECT string_agg(v.cislo_vztahu || ':' || v.atribut || '>' || z.cislo_zlozky, E'\\n' "
                               "ORDER BY v.cislo_vztahu) FROM ksz.vztahy v JOIN ksz.vztahy_zlozky z USING (cislo_vztahu) "
                               "WHERE v.trieda = 508",
                               "SELECT string_agg(s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) FROM ksz.strom s "
                               "WHERE s.modul = 20",
                           });
}

} // namespace

// Opening a database of 2.64.47 gives the depreciation rows their overview and
// function 85, the archive copies theirs, and the cards their list in the menu, form,
// lookups and functions, as a new database has them; the clerk opens the three
// lists; run again, the upgrade changes nothing.
TEST(MAJ_OdpisyUpgrade, BringsTheRowsOverviewAndItsBooking) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("TFNC_JUUctOdpisForm"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(S("TMAJ_OdpisyPrehlad"))) << sNovy.toStdString();
  owner.ExecScript(S("UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy IN (507, 509);"
                     "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy = 508;"
                     "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 50801 AND 50810;"
                     "DELETE FROM ksz.vztahy WHERE cislo_vztahu BETWEEN 50801 AND 50810;"
                     "DELETE FROM ksz.strom WHERE modul = 20 AND zlozka = 508;"
                     "DROP INDEX ksz.maj_karty_odbor, ksz.maj_karty_kp, ksz.maj_karty_stavba, ksz.maj_karty_poh_zar, "
                     "ksz.maj_karty_poh_vyr, ksz.maj_karty_pracovnik, ksz.maj_karty_utvar, ksz.maj_karty_okruh, "
                     "ksz.maj_karty_d_skupina;"
                     "DELETE FROM ksz.funkcie WHERE cislo_triedy BETWEEN 507 AND 508;"
                     "UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta';"
                     "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                     "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                     "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
  ASSERT_NE(Katalog(owner), sNovy);
  for (int i = 0; i < 2; ++i) {
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
      // The cards' list, and the lists of their rows and archive copies, which the
      // module's functions alone fill.
      for (const int nZlozka : {508, 507, 509}) {
        TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
        ASSERT_NE(p, nullptr) << nZlozka << t.Messages().toStdString();
        EXPECT_EQ(p->nTriedaG, nZlozka);
        EXPECT_EQ(p->mniNovy->isEnabled(), nZlozka == 508) << nZlozka;
        EXPECT_EQ(p->mniVymaz->isEnabled(), nZlozka == 508) << nZlozka;
      }
    }
    EXPECT_EQ(Katalog(owner), sNovy);
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.47' WHERE param_name = 'verzia_klienta'"));
    t.prompter.aMessages.clear();
  }
}
