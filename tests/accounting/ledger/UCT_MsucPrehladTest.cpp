#include "accounting/ledger/UCT_MsucForm.h"
#include "accounting/ledger/UCT_MsucPrehlad.h"

#include "LedgerMessages.h"
#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A client in its working year 2026 whose previous year 2025 stands at closing step
// nKrok; the customers account is 311... and the suppliers account 321... of the
// delivered chart, both kept per partner and pairing symbol.
class UCT_MsucPrehladTest : public testing::Test {
protected:
  explicit UCT_MsucPrehladTest(const char* sKrok = "7") {
    s.AsOwner(QStringLiteral(
                  "INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2025, 'N', '%1'), (2026, 'N', '1');"
                  "UPDATE ksz.uctovny_rozvrh SET p_partner = 'A', p_parznak = 'A' WHERE cislo_subjektu IN "
                  "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer IN ('311...', '321...'));")
                  .arg(QString::fromLatin1(sKrok)));
    nOdb = Ucet(QStringLiteral("311..."));
    nDod = Ucet(QStringLiteral("321..."));
    // The fixture's own shared accounts in place of the delivered ones.
    s.AsOwner(QStringLiteral("DELETE FROM ksz.spolocne_ucty; "
                             "INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_dod) VALUES (2026, %1, %2)")
                  .arg(nOdb)
                  .arg(nDod));
  }
  int Ucet(const QString& sRefer) {
    return s.owner
        .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = :r"),
               {{QStringLiteral("r"), sRefer}})
        .toInt();
  }
  // A record of folder nZlozka and year nRok with its row of sTabulka (columns and values).
  int Zaznam(int nZlozka, int nRok, const QString& sTabulka, const QString& sStlpce, const QString& sHodnoty) {
    return s.owner
        .Value(QStringLiteral("WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) "
                              "VALUES (%1, %2, 'R' || nextval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu')), "
                              "localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                              "INSERT INTO %3 (cislo_subjektu%4) SELECT cislo_subjektu%5 FROM z RETURNING cislo_subjektu")
                   .arg(nZlozka)
                   .arg(nRok)
                   .arg(sTabulka, sStlpce.isEmpty() ? QString() : QStringLiteral(", ") + sStlpce,
                        sHodnoty.isEmpty() ? QString() : QStringLiteral(", ") + sHodnoty))
        .toInt();
  }
  int Msuc(const QString& sStlpce, const QString& sHodnoty, int nRok = 2026) {
    return Zaznam(24, nRok, QStringLiteral("ksz.msuc"), sStlpce, sHodnoty);
  }
  // The rows of the working year's ledger, ordered, as text.
  QString Kniha() {
    return s.owner
        .Value(QStringLiteral(
            "SELECT string_agg(concat_ws(':', u.refer, coalesce(m.partner::text, '-'), coalesce(m.parznak, '-'), "
            "coalesce(d.refer, '-'), coalesce(m.md_poc::text, '-'), coalesce(m.dal_poc::text, '-'), "
            "coalesce(m.md::text, '-'), coalesce(m.dal::text, '-')), "
            "' ' ORDER BY u.refer, m.partner, d.refer) FROM ksz.msuc m JOIN ksz.subjekty z ON z.cislo_subjektu = "
            "m.cislo_subjektu LEFT JOIN ksz.subjekty u ON u.cislo_subjektu = m.ucet LEFT JOIN ksz.subjekty d ON "
            "d.cislo_subjektu = m.doklad WHERE z.rok = 2026"))
        .toString();
  }
  // Runs function nFunkcia of the ledger overview as the function menu does after OK;
  // nWidgety: the widgets the run itself created.
  bool Spusti(int nFunkcia) {
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    if (!CreateFunkcia(25, nFunkcia, prehlad, 24))
      return false;
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    SYS_Error->ResetRun();
    const TCreatedWidgets created;
    const bool bOk = prehlad->FOstatne();
    nWidgety = created.Count();
    bShowNoError = prehlad->frmParam && prehlad->frmParam->bShowNoError;
    FreeFunkcia(prehlad);
    return bOk;
  }
  QStringList Spravy(TMsgKind nKind) const { return ::Spravy(s.prompter, nKind); }

  TClientSession s;
  int nOdb = 0, nDod = 0;
  bool bShowNoError = false;
  int nWidgety = -1;
};

// The check of the opening balances: balanced, empty, and one cent apart, each with
// its texts, the totals with a blank between thousands and a decimal comma.
TEST_F(UCT_MsucPrehladTest, BalanceCheckTexts) {
  const QString sZaciatok = QStringLiteral("Zahájenie kontroly ...");
  struct TCase {
    const char* sName;
    QString sRiadky; // ledger rows: md_poc, dal_poc
    bool bOk;
    QString sText;
  } aCases[] = {
      {"empty year", {}, true, QStringLiteral("Počiatočný stav roka: \rMD k 1.1.  : 0,00\rDAL k 1.1. : 0,00\rHlavná kniha je vyvážená !")},
      {"balanced", QStringLiteral("1000.5,0;234,1234.5"), true,
       QStringLiteral("Počiatočný stav roka: \rMD k 1.1.  : 1 234,50\rDAL k 1.1. : 1 234,50\rHlavná kniha je vyvážená !")},
      {"one cent short", QStringLiteral("1234.5,1234.49"), false,
       QStringLiteral("Počiatočný stav roka: \rMD k 1.1.  : 1 234,50\rDAL k 1.1. : 1 234,49\rHlavná kniha nie je vyvážená !")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    s.AsOwner(QStringLiteral("DELETE FROM ksz.msuc; DELETE FROM ksz.subjekty WHERE zlozka = 24"));
    for (const QString& sRiadok : c.sRiadky.split(QLatin1Char(';'), Qt::SkipEmptyParts))
      Msuc(QStringLiteral("ucet, md_poc, dal_poc"), QString::number(nOdb) + QLatin1Char(',') + sRiadok);
    // A row of the previous year does not count.
    Msuc(QStringLiteral("ucet, md_poc, dal_poc"), QString::number(nOdb) + QStringLiteral(", 5, 0"), 2025);
    EXPECT_EQ(Spusti(TUCT_MsucPrehlad::nFunkciaKontrola), c.bOk);
    EXPECT_TRUE(bShowNoError);
    if (c.bOk) {
      EXPECT_EQ(Spravy(TMsgKind::Info), (QStringList{sZaciatok, c.sText, QStringLiteral("Kontrola bola úspešne vykonaná !")}));
      EXPECT_TRUE(Spravy(TMsgKind::Fail).isEmpty());
    } else {
      EXPECT_EQ(Spravy(TMsgKind::Info), QStringList{sZaciatok});
      EXPECT_EQ(Spravy(TMsgKind::Fail), (QStringList{c.sText, QStringLiteral("Kontrola nebola úspešná !")}));
    }
  }
}

// The opening receivables and payables: a row per partner, pairing symbol and
// invoice of the previous year (a paid one too), debit on the customers account,
// credit on the suppliers account; a second run is refused and changes nothing.
TEST_F(UCT_MsucPrehladTest, OpeningReceivablesAndPayables) {
  const int nPartner = s.owner
                           .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES "
                                                 "(7, 'P1', 'Partner') RETURNING cislo_subjektu"))
                           .toInt();
  // Invoices stand in a folder of their own; which one plays no part.
  const auto faktura = [&](const char* sTabulka, int nRok, const char* sParznak, const char* sSuma) {
    return Zaznam(5, nRok, QString::fromLatin1(sTabulka), QStringLiteral("partner, parznak, neuhr_suma"),
                  QStringLiteral("%1, '%2', %3").arg(nPartner).arg(QString::fromLatin1(sParznak), QString::fromLatin1(sSuma)));
  };
  const int nF1 = faktura("ksz.pohladavky_hlavicka", 2025, "F1", "120.5");
  const int nF2 = faktura("ksz.pohladavky_hlavicka", 2025, "F2", "0");
  faktura("ksz.pohladavky_hlavicka", 2026, "F3", "99"); // of the working year: not an opening balance
  const int nD1 = faktura("ksz.zavazky_hlavicka", 2025, "D1", "80.1234");
  const auto refer = [&](int n) {
    return s.owner.Value(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(n)).toString();
  };
  const QString sP = QString::number(nPartner);
  const QString sOcakavane = QStringLiteral("311...:%1:F1:%2:120.5000:-:120.5000:0.0000 311...:%1:F2:%3:0.0000:-:0.0000:0.0000 "
                                            "321...:%1:D1:%4:-:80.1234:0.0000:80.1234")
                                 .arg(sP, refer(nF1), refer(nF2), refer(nD1));
  ASSERT_TRUE(Spusti(TUCT_MsucPrehlad::nFunkciaPocStav)) << s.Messages().toStdString();
  EXPECT_EQ(Kniha(), sOcakavane);
  EXPECT_EQ(nWidgety, 0) << "the rows are saved without a form";
  EXPECT_EQ(Spravy(TMsgKind::Info), (QStringList{QStringLiteral("Zahájenie prevzatia počiatočného stavu ..."),
                                                 QStringLiteral("Prevzatie počiatočného stavu bolo úspešne vykonané !")}));

  EXPECT_FALSE(Spusti(TUCT_MsucPrehlad::nFunkciaPocStav));
  EXPECT_EQ(Kniha(), sOcakavane);
  EXPECT_EQ(Spravy(TMsgKind::Fail), (QStringList{QStringLiteral("Počiatočný stav pohľadávok a záväzkov už bol prevzatý !"),
                                                 QStringLiteral("Prevzatie počiatočného stavu nebolo úspešné !")}));
}

// Advance invoices of the previous year, issued and received, were never posted:
// unpaid or not, they give no opening balance.
TEST_F(UCT_MsucPrehladTest, AdvanceInvoicesGiveNoOpeningBalance) {
  const int nPartner = s.owner
                           .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES "
                                                 "(7, 'P1', 'Partner') RETURNING cislo_subjektu"))
                           .toInt();
  for (const char* sTabulka : {"ksz.pohladavky_hlavicka", "ksz.zavazky_hlavicka"}) {
    Zaznam(5, 2025, QString::fromLatin1(sTabulka), QStringLiteral("typ, partner, parznak, neuhr_suma"),
           QStringLiteral("'Z', %1, 'Z1', 300").arg(nPartner));
    Zaznam(5, 2025, QString::fromLatin1(sTabulka), QStringLiteral("typ, partner, parznak, neuhr_suma"),
           QStringLiteral("'F', %1, 'F1', 40").arg(nPartner));
  }
  ASSERT_TRUE(Spusti(TUCT_MsucPrehlad::nFunkciaPocStav)) << s.Messages().toStdString();
  const QString sKniha = Kniha();
  EXPECT_TRUE(sKniha.contains(QStringLiteral(":F1:"))) << sKniha.toStdString();
  EXPECT_FALSE(sKniha.contains(QStringLiteral(":Z1:"))) << sKniha.toStdString();
  EXPECT_EQ(sKniha.count(QLatin1Char(' ')), 1) << sKniha.toStdString();
}

// A row the ledger row's own check refuses stops the whole take-over: its message,
// then the take-over's, and no row is kept. The account is named by its code,
// though the take-over sets only its number.
TEST_F(UCT_MsucPrehladTest, OpeningBalanceRefusedByTheRowWritesNothing) {
  s.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'A' WHERE cislo_subjektu = %1").arg(nDod));
  const int nPartner = s.owner
                           .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES "
                                                 "(7, 'P1', 'Partner') RETURNING cislo_subjektu"))
                           .toInt();
  for (const char* sTabulka : {"ksz.pohladavky_hlavicka", "ksz.zavazky_hlavicka"})
    Zaznam(5, 2025, QString::fromLatin1(sTabulka), QStringLiteral("partner, parznak, neuhr_suma"),
           QStringLiteral("%1, 'F1', 10").arg(nPartner));
  EXPECT_FALSE(Spusti(TUCT_MsucPrehlad::nFunkciaPocStav));
  EXPECT_EQ(Spravy(TMsgKind::Fail), (QStringList{QStringLiteral("Pre účet \"321...\" útvar je povinný údaj !"),
                                                 QStringLiteral("Chyba pri uložení stavu účtov !"),
                                                 QStringLiteral("Prevzatie počiatočného stavu nebolo úspešné !")}));
  EXPECT_EQ(Kniha(), QString()) << "the receivable saved before is rolled back";
  EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 24")).toInt(), 0);
  EXPECT_EQ(nWidgety, 0);
}

// Outside step 7 of the previous year's closing the function writes nothing.
class UCT_MsucPrehladKrok99 : public UCT_MsucPrehladTest {
protected:
  UCT_MsucPrehladKrok99() : UCT_MsucPrehladTest("99") {}
};

TEST_F(UCT_MsucPrehladKrok99, OpeningBalancesOnlyInStep7) {
  Zaznam(5, 2025, QStringLiteral("ksz.pohladavky_hlavicka"), QStringLiteral("neuhr_suma"), QStringLiteral("10"));
  EXPECT_FALSE(Spusti(TUCT_MsucPrehlad::nFunkciaPocStav));
  EXPECT_EQ(Kniha(), QString());
  EXPECT_EQ(Spravy(TMsgKind::Fail),
            (QStringList{QStringLiteral("Stav účtov (počiatočný stav) je možné upravovať len v 7. kroku ročnej "
                                        "uzávierky predchádzajúceho roka !"),
                         QStringLiteral("Prevzatie počiatočného stavu nebolo úspešné !")}));

  // A balance typed by hand is refused the same way.
  std::unique_ptr<TSYS_SubjektForm> form;
  ASSERT_TRUE(CreateTriedaForm(25, form));
  ASSERT_TRUE(form->FReset(24));
  form->bVizualny = true;
  form->Hlavicka.FieldByName(QStringLiteral("ucet")).SetAsInteger(nOdb);
  s.prompter.aMessages.clear();
  EXPECT_FALSE(form->FUpdate(true));
  EXPECT_EQ(s.Messages(), QStringLiteral("Stav účtov (počiatočný stav) je možné upravovať len v 7. kroku ročnej "
                                         "uzávierky predchádzajúceho roka !"));
  form->bVizualny = false;
  form->Hlavicka.Cancel();
}

// The form's checks: the account, a required dimension naming the account, the
// dimensions the account does not keep cleared, and a combination that another
// row of the year has already, refused with nothing written.
TEST_F(UCT_MsucPrehladTest, RecordFormChecks) {
  const int n501 = Ucet(QStringLiteral("501..."));
  const auto uloz = [&](int nCislo, const QList<std::pair<QString, QVariant>>& aPolia) {
    std::unique_ptr<TSYS_SubjektForm> form;
    EXPECT_TRUE(CreateTriedaForm(25, form));
    const bool bNovy = nCislo == 0;
    EXPECT_TRUE(bNovy ? form->FReset(24) : form->FRetrieve(nCislo));
    if (!bNovy)
      form->Hlavicka.Edit();
    for (const auto& [sPole, v] : aPolia)
      form->Hlavicka.FieldByName(sPole).SetValue(v);
    s.prompter.aMessages.clear();
    const bool bOk = form->FUpdate(true);
    if (!bOk)
      form->Hlavicka.Cancel();
    return bOk ? form->nCislo_subjektu : 0;
  };
  EXPECT_EQ(uloz(0, {{QStringLiteral("md_poc"), 5}}), 0);
  EXPECT_EQ(s.Messages(), QStringLiteral("Účet je povinný údaj!"));
  EXPECT_EQ(uloz(0, {{QStringLiteral("ucet"), nOdb}, {QStringLiteral("ucet_refer"), QStringLiteral("311...")},
                     {QStringLiteral("parznak"), QStringLiteral("F1")}}),
            0);
  EXPECT_EQ(s.Messages(), QStringLiteral("Pre účet \"311...\" partner je povinný údaj !"));

  // 501 keeps no partner: it is cleared, and the closing balances are computed.
  const int nA = uloz(0, {{QStringLiteral("ucet"), n501}, {QStringLiteral("partner"), nOdb},
                          {QStringLiteral("md_poc"), 10}, {QStringLiteral("md3"), 2.5}});
  ASSERT_GT(nA, 0) << s.Messages().toStdString();
  EXPECT_EQ(Kniha(), QStringLiteral("501...:0::-:10.0000:-:12.5000:0.0000"));
  const int nB = uloz(0, {{QStringLiteral("ucet"), n501}, {QStringLiteral("doklad"), nOdb}, {QStringLiteral("dal_poc"), 7}});
  ASSERT_GT(nB, 0) << s.Messages().toStdString();
  const QString sPred = Kniha();

  // Row B edited into A's combination.
  EXPECT_EQ(uloz(nB, {{QStringLiteral("doklad"), 0}, {QStringLiteral("dal_poc"), 8}}), 0);
  EXPECT_EQ(s.Messages(), QStringLiteral("Účet s takou dodatkovou analytikou už existuje !"));
  EXPECT_EQ(Kniha(), sPred);
  EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 24")).toInt(), 2);
}

// The form names the dimensions its account requires one at a time, in the ledger
// row's order and words, with the focus on the missing one's editor, until the row
// has them all.
TEST_F(UCT_MsucPrehladTest, RecordFormAsksForEachRequiredDimensionInTurn) {
  const int n501 = Ucet(QStringLiteral("501..."));
  s.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'A', p_okruh = 'A', p_pracovnik = 'A', "
                           "p_partner = 'A', p_parznak = 'A', p_stroj = 'A', p_skpmat = 'A' WHERE cislo_subjektu = %1")
                .arg(n501));
  const struct {
    const char* sPole;
    const char* sSprava;
    const char* sEditor;
  } aRozmery[] = {{"utvar", "útvar", "DButvar_refer"},
                  {"okruh", "okruh činnosti", "DBokruh_refer"},
                  {"pracovnik", "číslo pracovníka", "DBpracovnik_refer"},
                  {"partner", "partner", "DBpartner_refer"},
                  {"parznak", "párovací znak", "parznak"},
                  {"stroj", "číslo stroja", "DBstroj_refer"},
                  {"skpmat", "skupina materiálu", "DBskpmat_refer"}};
  std::unique_ptr<TSYS_SubjektForm> form;
  ASSERT_TRUE(CreateTriedaForm(25, form));
  form->show();
  ASSERT_TRUE(form->FReset(24));
  form->Hlavicka.FieldByName(QStringLiteral("ucet")).SetAsInteger(n501);
  form->Hlavicka.FieldByName(QStringLiteral("ucet_refer")).SetAsString(QStringLiteral("501..."));
  for (const auto& r : aRozmery) {
    SCOPED_TRACE(r.sPole);
    s.prompter.aMessages.clear();
    EXPECT_FALSE(form->FUpdate(true));
    EXPECT_EQ(s.Messages(), QStringLiteral("Pre účet \"501...\" %1 je povinný údaj !").arg(QString::fromUtf8(r.sSprava)));
    ASSERT_TRUE(form->focusWidget());
    EXPECT_EQ(form->focusWidget()->objectName(), QString::fromLatin1(r.sEditor));
    const QString sPole = QString::fromLatin1(r.sPole);
    if (sPole == QLatin1String("parznak"))
      form->Hlavicka.FieldByName(sPole).SetAsString(QStringLiteral("F1"));
    else
      form->Hlavicka.FieldByName(sPole).SetAsInteger(nOdb);
  }
  s.prompter.aMessages.clear();
  EXPECT_TRUE(form->FUpdate(true)) << s.Messages().toStdString();
}

// Function 119 removes the rows whose 28 amounts are all zero or empty, whatever
// their dimensions; a closing balance alone keeps a row.
TEST_F(UCT_MsucPrehladTest, RemovesZeroRows) {
  s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET krok = '1' WHERE rok = 2025"));
  const int nNull = Msuc(QStringLiteral("ucet, partner"), QStringLiteral("%1, 5").arg(nOdb));
  const int nNuly = Msuc(QStringLiteral("ucet, md_poc, dal_poc, md1, dal12, md, dal"), QStringLiteral("%1, 0, 0, 0, 0, 0, 0").arg(nOdb));
  const int nMd = Msuc(QStringLiteral("ucet, md"), QStringLiteral("%1, 1").arg(nOdb));
  const int nDal7 = Msuc(QStringLiteral("ucet, dal7"), QStringLiteral("%1, -0.0001").arg(nOdb));
  const int nMinuly = Msuc(QStringLiteral("ucet"), QString::number(nOdb), 2025);
  ASSERT_TRUE(Spusti(TUCT_MsucPrehlad::nFunkciaUprava)) << s.Messages().toStdString();
  EXPECT_TRUE(bShowNoError);
  EXPECT_EQ(Spravy(TMsgKind::Info), (QStringList{QStringLiteral("Zahájenie úpravy hlavnej knihy ..."),
                                                 QStringLiteral("Počet pohybov PRED úpravou: 4"),
                                                 QStringLiteral("Počet pohybov PO úprave: 2"),
                                                 QStringLiteral("Úprava hlavnej knihy bola úspešne vykonaná !")}));
  const QString sZostali = s.owner
                               .Value(QStringLiteral("SELECT string_agg(cislo_subjektu::text, ',' ORDER BY cislo_subjektu) "
                                                     "FROM ksz.subjekty WHERE zlozka = 24"))
                               .toString();
  EXPECT_EQ(sZostali, QStringLiteral("%1,%2,%3").arg(nMd).arg(nDal7).arg(nMinuly));
  EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.msuc")).toInt(), 3);
  (void)nNull, (void)nNuly;
}

// The refusals of function 119, each leaving every row.
TEST_F(UCT_MsucPrehladTest, ZeroRowRemovalRefusals) {
  Msuc(QStringLiteral("ucet"), QString::number(nOdb));
  struct TCase {
    const char* sUzavierky;
    QString sText;
  } aCases[] = {
      {"UPDATE ksz.uzavierky SET uzavrety = 'A' WHERE rok = 2026",
       QStringLiteral("Rok 2026 je uzavretý, úprava hlavnej knihy nie je povolená !")},
      {"UPDATE ksz.uzavierky SET krok = '3' WHERE rok = 2026",
       QStringLiteral("Denník je uzavretý (prebieha ročná uzávierka), úprava hlavnej knihy nie je povolená !")},
      {"UPDATE ksz.uzavierky SET krok = '7' WHERE rok = 2025",
       QStringLiteral("Prebieha ročná uzávierka predchádzajúceho roka 2025, úprava hlavnej knihy nie je povolená")},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sUzavierky);
    s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'N', krok = '1';") + QString::fromLatin1(c.sUzavierky));
    EXPECT_FALSE(Spusti(TUCT_MsucPrehlad::nFunkciaUprava));
    EXPECT_EQ(Spravy(TMsgKind::Fail), (QStringList{c.sText, QStringLiteral("Úprava hlavnej knihy nebola úspešná !")}));
    EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.msuc")).toInt(), 1);
  }
}

// The opening of the following year and the reset of window layouts are functions
// of the ledger overview with their warning dialogs.
TEST_F(UCT_MsucPrehladTest, YearOpeningAndLayoutResetAreLedgerFunctions) {
  s.AsOwner(QStringLiteral("INSERT INTO ksz.prehlad_konfig (trieda, atribut, poradie, sirka, zobrazit) "
                           "VALUES (25, 'refer', 1, 80, 'A')"));
  for (const auto& [nFunkcia, sDialog] : {std::pair{50, "FNC_OtvorRokForm"}, std::pair{108, "FNC_NastavOknoForm"},
                                          std::pair{119, "FNC_UpravHlavnaKnihaForm"}}) {
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    ASSERT_TRUE(CreateFunkcia(25, nFunkcia, prehlad, 24)) << s.Messages().toStdString();
    ASSERT_NE(prehlad->frmParam, nullptr);
    EXPECT_EQ(prehlad->frmParam->objectName(), QString::fromLatin1(sDialog));
    EXPECT_EQ(prehlad->frmParam->btnCancel->text(), QStringLiteral("Skonči"));
    FreeFunkcia(prehlad);
  }
  EXPECT_TRUE(Spusti(TUCT_MsucPrehlad::nFunkciaNastavenieOkien));
  EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.prehlad_konfig")).toInt(), 0);
  EXPECT_TRUE(Spusti(TUCT_MsucPrehlad::nFunkciaOtvorenie)) << s.Messages().toStdString();
  EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.uzavierky WHERE rok = 2027")).toInt(), 1);
}

} // namespace
