#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The stock documents' and the cards' catalogue as a database has it.
QString Doklady(TSYS_Connection& c) {
  return KatalogDotazov(
      c, {"SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
          "WHERE cislo_triedy IN (707, 708)",
          "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
          "WHERE cislo_triedy IN (707, 708)",
          "SELECT string_agg(s.modul || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.modul, s.zlozka) "
          "FROM ksz.strom s WHERE s.zlozka BETWEEN 700 AND 709",
          "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
          "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
          "FROM ksz.vztahy v WHERE v.trieda = 707"});
}

} // namespace

// A database of the version before brings the stock documents' class, its lookups
// and functions, and the cards' overview in the warehouse's menu as a new database
// has them; run again, the upgrade changes nothing.
TEST(SKL_DokladyUpgrade, BringsTheStockDocumentsOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Doklady(owner);
  ASSERT_TRUE(sNovy.contains(S("TSKL_DokladyPrehlad"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(S("8:2:708"))) << sNovy.toStdString();
  owner.ExecScript(
      S("DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy WHERE trieda = 707);"
        "DELETE FROM ksz.vztahy WHERE trieda = 707;"
        "DELETE FROM ksz.funkcie WHERE cislo_triedy IN (707, 708);"
        "DELETE FROM ksz.strom WHERE zlozka = 708;"
        "DELETE FROM ksz.triedy WHERE cislo_triedy = 707;"
        "UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy = 708;"
        "UPDATE ksz.global_param SET param_value = '2.64.49' WHERE param_name = 'verzia_klienta';"
        "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
        "INSERT INTO ksz.uzavierky (rok, uzavrety, sklad) VALUES (2026, 'N', '2') ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
  ASSERT_NE(Doklady(owner), sNovy);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
      TSYS_PrehladGridForm* p = okno.Otvor(708);
      ASSERT_NE(p, nullptr) << t.Messages().toStdString();
      EXPECT_EQ(p->metaObject()->className(), QByteArray("TSKL_KartyPrehlad"));
    }
    EXPECT_EQ(Doklady(owner), sNovy);
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.49' WHERE param_name = 'verzia_klienta'"));
  }
}

// A database of the version before the stock documents' posting runs gets them on the
// documents' overview as a new database has them.
TEST(SKL_DokladyUpgrade, BringsThePostingRunsOfTheStockDocuments) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Doklady(owner);
  for (const char* s : {"\"Rozúčtovanie\"", "\"Hromadné rozúčtovanie\"", "\"Stornovanie\""})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_triedy = 707 AND cislo_funkcie <> 95;"
                     "UPDATE ksz.global_param SET param_value = '2.64.56' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Doklady(owner), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Doklady(owner), sNovy);
}

// A database of the version before the reversal of stock documents gets functions 96
// and 97 with their dialog, the invoice of a sale issue (94) with its relation to the
// invoice folders, the card change (93) with the lookups of its dialog, and the
// warehouse's reports, as a new database has them.
TEST(SKL_DokladyUpgrade, BringsTheReversalInvoiceAndCardChange) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const auto katalog = [&] {
    return Doklady(owner) + KatalogDotazov(owner, {"SELECT string_agg(row_to_json(v)::text || '>' || (SELECT "
                                                   "string_agg(cislo_zlozky::text, ',') FROM ksz.vztahy_zlozky z WHERE "
                                                   "z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
                                                   "FROM ksz.vztahy v WHERE v.cislo_vztahu BETWEEN 70811 AND 70819",
                                                   "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zostavy) "
                                                   "FROM ksz.zostavy z WHERE cislo_triedy IN (707, 708)"});
  };
  const QString sNovy = katalog();
  for (const char* s : {"\"Stornovanie dokladov\"", "\"Hromadné stornovanie dokladov\"", "TFNC_SklStornoForm",
                        "\"Vystavenie faktúry z výdajky\"", "\"cislo_vztahu\":389", "TFNC_SklZmenaKartyForm",
                        "\"cislo_vztahu\":70819", "TREP_SklStavZasobForm", "TREP_SklDokladForm"})
    ASSERT_TRUE(sNovy.contains(S(s))) << s;
  owner.ExecScript(S("DELETE FROM ksz.funkcie WHERE cislo_funkcie IN (93, 94, 96, 97);"
                     "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu = 389 OR cislo_vztahu BETWEEN 70811 AND 70819;"
                     "DELETE FROM ksz.vztahy WHERE cislo_vztahu = 389 OR cislo_vztahu BETWEEN 70811 AND 70819;"
                     "DELETE FROM ksz.zostavy WHERE cislo_triedy IN (707, 708);"
                     "UPDATE ksz.global_param SET param_value = '2.64.63' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(katalog(), sNovy);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(katalog(), sNovy);
}
