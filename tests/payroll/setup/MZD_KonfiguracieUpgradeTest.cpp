#include "money/HlavneOkno.h"
#include "payroll/setup/MZD_KonfigModulForm.h"
#include "payroll/setup/MZD_KonfigPrikazForm.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// What the two payroll configuration cards need of the catalogue: their tables, the
// classes, folders, menu entries and the lookups of their fields.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("mzd_konfig_modul"), QStringLiteral("mzd_konfig_prikaz")}) +
         QStringLiteral("\n--\n") +
         KatalogDotazov(
             c, {"SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                 "WHERE cislo_triedy IN (938, 939)",
                 "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                 "WHERE cislo_zlozky IN (938, 939)",
                 "SELECT string_agg(concat_ws('/', m.nazov, t.nazov, s.zlozka), ' ' ORDER BY s.zlozka) FROM ksz.strom s "
                 "JOIN ksz.modul m ON m.cislo_modulu = s.modul JOIN ksz.typ_zlozky t ON t.cislo_typu = s.typ "
                 "WHERE s.zlozka IN (938, 939)",
                 "SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY cislo_vztahu) FROM ksz.vztahy v "
                 "WHERE trieda IN (938, 939)",
                 "SELECT string_agg(cislo_vztahu || '>' || cislo_zlozky, ' ' ORDER BY cislo_vztahu, cislo_zlozky) "
                 "FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 93800 AND 93999"});
}

// The card the menu opens for folder nZlozka: its class and caption and the year
// of the row it shows ("" when no card was shown).
QString OtvorKartu(THlavneOkno& okno, int nZlozka) {
  QString sKarta;
  OnModalWindow([&sKarta](QWidget* pModal) {
    if (auto* p = qobject_cast<TSYS_KonfigForm*>(pModal))
      sKarta = QString::fromLatin1(p->metaObject()->className()) + QLatin1Char('|') + p->windowTitle() +
               QLatin1Char('|') + QString::number(p->nRok);
    pModal->close();
  });
  emit okno.form->pNavigation->RunClassRequested(nZlozka);
  return sKarta;
}

} // namespace

// A new database has both cards in the menu under "Konfigurácia -> Firemné", and the
// clerk opens each on the working year's row. A database of the version before them
// gets, upgraded, the catalogue a new one has and opens both as well; upgraded once
// more it stays as it is.
TEST(MZD_KonfiguracieUpgrade, BothCardsOpenFromTheMenuInANewAndAnUpgradedDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N'); INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
      "DELETE FROM ksz.mzd_konfig_modul; INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40);"
      "INSERT INTO ksz.mzd_konfig_prikaz (rok) VALUES (2026);"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(QStringLiteral("Konfigurácia/Firemné/938 Konfigurácia/Firemné/939"))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(QStringLiteral("\"atribut\":\"ksz.mzd_konfig_modul.tvorba_soc_fondu_dal\""))) << sNovy.toStdString();
  ASSERT_TRUE(sNovy.contains(QStringLiteral("\"atribut\":\"ksz.mzd_konfig_prikaz.ucet_banky\""))) << sNovy.toStdString();
  const QString sModul = QStringLiteral("TMZD_KonfigModulForm|Konfigurácia modulu miezd|2026");
  const QString sPrikaz = QStringLiteral("TMZD_KonfigPrikazForm|Konfigurácia príkazov|2026");
  const QString sUspech = QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText());

  // The client opened in the main window, the cards opened from its menu.
  const auto otvor = [&](const char* sStav, const QString& sSpravy) {
    SCOPED_TRACE(sStav);
    t.prompter.aMessages.clear();
    THlavneOkno okno(t.db);
    ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.Messages().toStdString();
    EXPECT_EQ(t.Messages(), sSpravy);
    EXPECT_EQ(Katalog(owner), sNovy);
    t.prompter.aMessages.clear();
    EXPECT_EQ(OtvorKartu(okno, 938), sModul) << t.Messages().toStdString();
    EXPECT_EQ(OtvorKartu(okno, 939), sPrikaz) << t.Messages().toStdString();
    EXPECT_EQ(t.Messages(), QString());
  };
  const QString sPredoslaVerzia =
      QStringLiteral("UPDATE ksz.global_param SET param_value = '2.64.27' WHERE param_name = 'verzia_klienta'");
  otvor("new", QString());
  owner.ExecScript(QStringLiteral("DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM "
                                  "ksz.vztahy WHERE trieda IN (938, 939));"
                                  "DELETE FROM ksz.vztahy WHERE trieda IN (938, 939);"
                                  "DELETE FROM ksz.strom WHERE zlozka IN (938, 939);"
                                  "DELETE FROM ksz.zlozky WHERE cislo_zlozky IN (938, 939);"
                                  "DELETE FROM ksz.triedy WHERE cislo_triedy IN (938, 939);") +
                   sPredoslaVerzia);
  otvor("upgraded", sUspech);
  owner.Exec(sPredoslaVerzia);
  otvor("upgraded again", sUspech);
}

// A working year without a configuration row: the menu opens no card, the clerk is
// told the Part's message, and nothing is written.
TEST(MZD_KonfiguracieUpgrade, AYearWithoutARowOpensNoCard) {
  TClientSession t;
  t.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N'); INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
      "DELETE FROM ksz.mzd_konfig_modul; INSERT INTO ksz.mzd_konfig_modul (rok) VALUES (2025);"
      "INSERT INTO ksz.mzd_konfig_prikaz (rok) VALUES (2025);"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  const auto riadky = [&t] {
    return t.owner
        .Value(QStringLiteral("SELECT (SELECT string_agg(rok || ':' || ts, ',') FROM ksz.mzd_konfig_modul) || ' ' || "
                              "(SELECT string_agg(rok || ':' || ts, ',') FROM ksz.mzd_konfig_prikaz)"))
        .toString();
  };
  const QString sPred = riadky();
  THlavneOkno okno(t.db);
  for (int nZlozka : {938, 939}) {
    SCOPED_TRACE(nZlozka);
    t.prompter.aMessages.clear();
    emit okno.form->pNavigation->RunClassRequested(nZlozka);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(t.Messages(), QStringLiteral("Chyba pri načítaní záznamu pre rok 2026 !\r\rChybové hlásenie:\rZáznam pre "
                                           "rok 2026 ešte neexistuje, pravdepodobne nebola spustená uzávierka "
                                           "príslušného modulu !"));
  }
  EXPECT_EQ(riadky(), sPred);
}
