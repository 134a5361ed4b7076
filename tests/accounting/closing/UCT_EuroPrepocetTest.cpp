#include "accounting/closing/FNC_EuroPrepocetForm.h"
#include "accounting/closing/UCT_EuroPrepocet.h"

#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QString Balik(const char* sMeno) {
  return QStringLiteral(KOLMARX_EURO_BUNDLES) + QStringLiteral("euro_%1.rcc").arg(QString::fromLatin1(sMeno));
}

// The main window as the conversion tells it: each time it looks, on a connection
// of its own, which main currency is committed.
class TMenaNotify : public TSYS_MainNotify {
public:
  explicit TMenaNotify(TSYS_Connection& c) : observer(c) { SYS_Global->pMainNotify = this; }
  ~TMenaNotify() override { SYS_Global->pMainNotify = nullptr; }
  void StavKlienta() override {
    aVidel << observer.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'hlavna_mena'"))
                  .toString();
  }
  void ResetStrom() override {}
  void ResetRok() override {}
  void ResetKlient() override {}
  bool RunClass(int) override { return false; }
  void ResetDanObd() override {}
  void ResetDatum() override {}

  TSYS_Connection& observer;
  QStringList aVidel;
};

// A double-entry client kept in koruna in its working year 2009, whose 2008 is closed
// with every module; a few analytic accounts; the test bundles' scripts note their
// numbers in ksz.test_euro.
class UCT_EuroPrepocetTest : public testing::Test {
protected:
  UCT_EuroPrepocetTest() : sRok(SYS_Global->sRok), bPU(SYS_Global->IsPU()), bJU(SYS_Global->IsJU()) {
    SYS_Global->sRok = QStringLiteral("2009");
    SYS_Global->SetPU(true);
    SYS_Global->SetJU(false);
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) "
        "  VALUES (2008, 'A', 'N', '99', 'A', '3', 'A'), (2009, 'N', 'A', '1', 'N', '1', 'N'), "
        "  (2010, 'N', 'A', '1', 'N', '1', 'N');"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2008), (2009), (2010);"
        "UPDATE ksz.global_param SET param_value = 'SKK' WHERE param_name = 'hlavna_mena';"
        "UPDATE ksz.global_param SET param_value = '2009' WHERE param_name = 'uctovny_rok';"
        "CREATE TABLE ksz.test_euro (poradie serial PRIMARY KEY, skript integer);"
        "GRANT SELECT, INSERT ON ksz.test_euro TO app; GRANT USAGE ON SEQUENCE ksz.test_euro_poradie_seq TO app;"
        // The fixture's own 548000 and 648000 are the only analytic accounts of their synthetic ones;
        // the delivered rounding template on 648001 goes with it.
        "DELETE FROM ksz.subjekty WHERE zlozka = 18 AND refer = 'ZAOKR';"
        "DELETE FROM ksz.subjekty WHERE zlozka = 17 AND refer IN ('548001', '648001')"));
    for (const char* sUcet : {"211000", "221000", "548000", "648000"})
      aUcty[QString::fromLatin1(sUcet)] = Ucet(QString::fromLatin1(sUcet));
  }
  ~UCT_EuroPrepocetTest() override {
    SYS_Global->sRok = sRok;
    SYS_Global->SetPU(bPU);
    SYS_Global->SetJU(bJU);
    SYS_Global->SetSK(false);
    SYS_Global->SetMZ(false);
  }

  int Ucet(const QString& sRefer) {
    return s.owner
        .Value(QStringLiteral("WITH z AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) "
                              "VALUES (17, CAST(:r AS varchar), 'Účet ' || CAST(:r AS varchar), localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od) SELECT cislo_subjektu, 2000 "
                              "FROM z RETURNING cislo_subjektu"),
               {{QStringLiteral("r"), sRefer}})
        .toInt();
  }
  // An opening balance of 2009 on account sUcet.
  void PocStav(const QString& sUcet, const QString& sMD, const QString& sDal) {
    s.owner.Exec(QStringLiteral("WITH z AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, datum_vzniku, datum_zmeny) "
                                "VALUES (24, 2009, 'PS' || CAST(:ucet AS integer), localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                                "INSERT INTO ksz.msuc (cislo_subjektu, ucet, md_poc, dal_poc) "
                                "SELECT cislo_subjektu, CAST(:ucet AS integer), CAST(:md AS numeric), CAST(:dal AS numeric) FROM z"),
                 {{QStringLiteral("ucet"), aUcty.value(sUcet)},
                  {QStringLiteral("md"), sMD.isEmpty() ? QVariant() : QVariant(sMD)},
                  {QStringLiteral("dal"), sDal.isEmpty() ? QVariant() : QVariant(sDal)}});
  }
  // The opening balances of 2009 as "account:debit:credit", by account.
  QString Kniha() {
    return s.owner
        .Value(QStringLiteral("SELECT string_agg(concat_ws(':', u.refer, coalesce(round(m.md_poc, 2)::text, '-'), "
                              "coalesce(round(m.dal_poc, 2)::text, '-')), ' ' ORDER BY u.refer) FROM ksz.msuc m "
                              "JOIN ksz.subjekty z ON z.cislo_subjektu = m.cislo_subjektu "
                              "JOIN ksz.subjekty u ON u.cislo_subjektu = m.ucet WHERE z.rok = 2009"))
        .toString();
  }
  QString Hodnota(const QString& sSql) { return s.owner.Value(sSql).toString(); }
  QString Mena() { return Hodnota(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'hlavna_mena'")); }
  QString Skripty() { return Hodnota(QStringLiteral("SELECT string_agg(skript::text, ',' ORDER BY poradie) FROM ksz.test_euro")); }
  QString Rok2008() {
    return Hodnota(QStringLiteral("SELECT concat_ws('|', uzavrety, faktury, krok) FROM ksz.uzavierky WHERE rok = 2008"));
  }
  QString UctovnyRok() {
    return Hodnota(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'uctovny_rok'"));
  }
  bool Prepocet(const char* sBalik = "ok", const QString& sMena = QStringLiteral("SKK")) {
    SYS_Error->Reset();
    s.prompter.aMessages.clear();
    return TUCT_EuroPrepocet(aUcty.value(QStringLiteral("648000")), aUcty.value(QStringLiteral("548000")), sMena)
        .Vykonaj(Balik(sBalik));
  }

  TClientSession s;
  QMap<QString, int> aUcty;

private:
  QString sRok;
  bool bPU, bJU;
};

// The scripts run in their order, the opening of 2009 is evened out on the account
// of the difference's side (a row saved without any widget), 2008 stands at step 7
// again and the main currency is the euro; the main window hears of it once the
// conversion is committed.
TEST_F(UCT_EuroPrepocetTest, ConvertsAndEvensOutTheOpeningBalances) {
  struct TPripad {
    const char *sMD, *sDal; // koruna amounts of the two opening balances
    const char* sKniha;     // the opening balances of 2009 afterwards
  };
  const TPripad aPripady[] = {
      // 3012.60 / 30.126 = 100.00 and 3014.11 / 30.126 = 100.05: the credit is larger.
      {"3012.60", "3014.11", "211000:100.00:- 221000:-:100.05 548000:0.05:-"},
      {"3014.11", "3012.60", "211000:100.05:- 221000:-:100.00 648000:-:0.05"},
      {"3012.60", "3012.60", "211000:100.00:- 221000:-:100.00"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sKniha);
    s.AsOwner(QStringLiteral("DELETE FROM ksz.msuc; DELETE FROM ksz.subjekty WHERE zlozka = 24; TRUNCATE ksz.test_euro;"
                             "UPDATE ksz.global_param SET param_value = 'SKK' WHERE param_name = 'hlavna_mena';"
                             "UPDATE ksz.global_param SET param_value = '2009' WHERE param_name = 'uctovny_rok';"
                             "UPDATE ksz.uzavierky SET uzavrety = 'A', faktury = 'N', krok = '99' WHERE rok = 2008"));
    PocStav(QStringLiteral("211000"), QString::fromLatin1(p.sMD), QString());
    PocStav(QStringLiteral("221000"), QString(), QString::fromLatin1(p.sDal));
    TMenaNotify notify(s.owner);
    const TCreatedWidgets created;
    ASSERT_TRUE(Prepocet()) << s.Messages().toStdString();
    EXPECT_EQ(created.Count(), 0);
    EXPECT_EQ(s.MessageTexts(), QStringList({QStringLiteral("Zahájenie prepočtu údajov na menu EURO ..."),
                                     QStringLiteral("Prepočet údajov na menu EURO úspešne vykonaný !")}));
    EXPECT_EQ(Kniha(), QString::fromLatin1(p.sKniha));
    EXPECT_EQ(Skripty(), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11"));
    EXPECT_EQ(Mena(), QStringLiteral("EUR"));
    EXPECT_EQ(Rok2008(), QStringLiteral("N|A|7"));
    EXPECT_EQ(UctovnyRok(), QStringLiteral("2008"));
    EXPECT_EQ(notify.aVidel, QStringList{QStringLiteral("EUR")});
  }
  // The second run stops at the main currency.
  EXPECT_FALSE(Prepocet("ok", QStringLiteral("EUR")));
  EXPECT_EQ(s.MessageTexts().mid(1), QStringList({QStringLiteral("Prepočet už bol vykonaný, aktuálna mena je EUR !"),
                                          QStringLiteral("Prepočet údajov na menu EURO nebol úspešný !")}));
}

// Single-entry books: the scripts and the new main currency, no balancing row and no
// change of 2008 nor of the client's current year.
TEST_F(UCT_EuroPrepocetTest, SingleEntryClientGetsNoBalancingRow) {
  SYS_Global->SetPU(false);
  SYS_Global->SetJU(true);
  PocStav(QStringLiteral("211000"), QStringLiteral("3012.60"), QString());
  ASSERT_TRUE(Prepocet()) << s.Messages().toStdString();
  EXPECT_EQ(Kniha(), QStringLiteral("211000:100.00:-"));
  EXPECT_EQ(Skripty(), QStringLiteral("1,2,3,4,5,6,7,8,9,10,11"));
  EXPECT_EQ(Mena(), QStringLiteral("EUR"));
  EXPECT_EQ(Rok2008(), QStringLiteral("A|N|99"));
  EXPECT_EQ(UctovnyRok(), QStringLiteral("2009"));
}

// Each check refuses before any script runs; nothing is written.
TEST_F(UCT_EuroPrepocetTest, ChecksRefuseBeforeAnyScript) {
  struct TPripad {
    const char* sStav;     // owner statements that make the refusing state
    const char* sRok;      // the working year
    const char* sMena;     // the main currency the dialog read
    bool bSK, bMZ;         // warehouse, payroll
    const char* sSprava;
  };
  const TPripad aPripady[] = {
      {"UPDATE ksz.global_param SET param_value = 'EUR' WHERE param_name = 'hlavna_mena'", "2009", "SKK", false, false,
       "Prepočet už bol vykonaný, funkciu spustil pravdepodobne iný užívateľ !"},
      {"UPDATE ksz.global_param SET param_value = 'CZK' WHERE param_name = 'hlavna_mena'", "2009", "CZK", false, false,
       "Prepočet už bol vykonaný, aktuálna mena je CZK !"},
      {"", "2010", "SKK", false, false, "Prepočet je možné vykonať len v roku 2009 !"},
      {"UPDATE ksz.uzavierky SET majetok = 'N' WHERE rok = 2008", "2009", "SKK", false, false,
       "Predchádzajúci rok modulu MAJETOK nie je uzavretý !"},
      {"UPDATE ksz.uzavierky SET sklad = '2' WHERE rok = 2008", "2009", "SKK", true, false,
       "Predchádzajúci rok modulu SKLAD nie je uzavretý !"},
      {"UPDATE ksz.uzavierky SET mzdy = 'N' WHERE rok = 2008", "2009", "SKK", false, true,
       "Predchádzajúci rok modulu MZDY nie je uzavretý !"},
      {"UPDATE ksz.uzavierky SET uzavrety = 'N', krok = '7' WHERE rok = 2008", "2009", "SKK", false, false,
       "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"UPDATE ksz.uzavierky SET faktury = 'A' WHERE rok = 2008", "2009", "SKK", false, false,
       "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
  };
  // A module not in use is not asked for.
  s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET sklad = '1', mzdy = 'N' WHERE rok = 2008"));
  ASSERT_TRUE(Prepocet()) << s.Messages().toStdString();
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sSprava);
    s.AsOwner(QStringLiteral("TRUNCATE ksz.test_euro;"
                             "UPDATE ksz.global_param SET param_value = 'SKK' WHERE param_name = 'hlavna_mena';"
                             "UPDATE ksz.global_param SET param_value = '2009' WHERE param_name = 'uctovny_rok';"
                             "UPDATE ksz.uzavierky SET uzavrety = 'A', faktury = 'N', krok = '99', majetok = 'A', "
                             "sklad = '3', mzdy = 'A' WHERE rok = 2008;") +
              QString::fromLatin1(p.sStav));
    SYS_Global->sRok = QString::fromLatin1(p.sRok);
    SYS_Global->SetSK(p.bSK);
    SYS_Global->SetMZ(p.bMZ);
    const QString sMenaPred = Mena(), sRokPred = Rok2008();
    EXPECT_FALSE(Prepocet("ok", QString::fromLatin1(p.sMena)));
    EXPECT_EQ(s.MessageTexts(), QStringList({QStringLiteral("Zahájenie prepočtu údajov na menu EURO ..."),
                                     QString::fromUtf8(p.sSprava),
                                     QStringLiteral("Prepočet údajov na menu EURO nebol úspešný !")}));
    EXPECT_EQ(Skripty(), QString());
    EXPECT_EQ(Mena(), sMenaPred);
    EXPECT_EQ(Rok2008(), sRokPred);
  }
}

// A failing script, a missing script or bundle and a balancing row its record
// refuses (no account, a dimension its account requires) each roll back every
// script already run, the reopening of 2008 and the currency.
TEST_F(UCT_EuroPrepocetTest, AFailureRollsEverythingBack) {
  struct TPripad {
    const char* sBalik;
    bool bBezUctu; // no account chosen for the balancing row
    const char* sSprava; // the failure before the summary; null: the server's text
    const char* sOdmietnutie = nullptr; // the record's refusal just before it
    const char* sPriznak = nullptr;     // a dimension the debit account 548000 requires
  };
  const TPripad aPripady[] = {
      {"zly", false, nullptr},
      {"kratky", false, "Interná chyba - skript \"prep11\" v balíku \"%1\" neexistuje !"},
      {"chyba", false, "Interná chyba - balík skriptov \"%1\" sa nedá načítať !"},
      {"ok", true, "Chyba pri uložení stavu účtov !", "Účet je povinný údaj!"},
      {"ok", false, "Chyba pri uložení stavu účtov !", "Pre účet \"548000\" partner je povinný údaj !", "p_partner"},
  };
  PocStav(QStringLiteral("211000"), QStringLiteral("3012.60"), QString());
  PocStav(QStringLiteral("221000"), QString(), QStringLiteral("3014.11"));
  const QString sKniha = Kniha();
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sOdmietnutie ? p.sOdmietnutie : p.sBalik);
    if (p.sPriznak)
      s.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET %1 = 'A' WHERE cislo_subjektu = %2")
                    .arg(QString::fromLatin1(p.sPriznak))
                    .arg(aUcty.value(QStringLiteral("548000"))));
    SYS_Error->Reset();
    s.prompter.aMessages.clear();
    const bool bOk = p.bBezUctu ? TUCT_EuroPrepocet(0, 0, QStringLiteral("SKK")).Vykonaj(Balik(p.sBalik))
                                : TUCT_EuroPrepocet(aUcty.value(QStringLiteral("648000")),
                                                    aUcty.value(QStringLiteral("548000")), QStringLiteral("SKK"))
                                      .Vykonaj(Balik(p.sBalik));
    EXPECT_FALSE(bOk);
    const QStringList aSpravy = s.MessageTexts();
    ASSERT_GE(aSpravy.size(), 3) << s.Messages().toStdString();
    EXPECT_EQ(aSpravy.last(), QStringLiteral("Prepočet údajov na menu EURO nebol úspešný !"));
    if (p.sSprava) {
      const QString sSprava = QString::fromUtf8(p.sSprava);
      const qsizetype i = aSpravy.indexOf(sSprava.contains(QLatin1String("%1")) ? sSprava.arg(Balik(p.sBalik)) : sSprava);
      EXPECT_GE(i, 0) << s.Messages().toStdString();
      if (p.sOdmietnutie) {
        EXPECT_EQ(aSpravy.value(i - 1), QString::fromUtf8(p.sOdmietnutie)) << s.Messages().toStdString();
      }
    }
    EXPECT_EQ(Skripty(), QString());
    EXPECT_EQ(Kniha(), sKniha);
    EXPECT_EQ(Mena(), QStringLiteral("SKK"));
    EXPECT_EQ(Rok2008(), QStringLiteral("A|N|99"));
    EXPECT_EQ(UctovnyRok(), QStringLiteral("2009"));
  }
}

// Another user who converts meanwhile holds the parameters: the run waits for him,
// then sees the currency he left and refuses.
TEST_F(UCT_EuroPrepocetTest, ASecondUserWaitsAndIsRefused) {
  const int nPid = s.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  THoldingSession druhy(s.db, nPid, [] {
    SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("SELECT param_name FROM ksz.global_param FOR UPDATE"));
    SYS_Global->SetGlobalVar(SYS_Global->sgHlavnaMena, QStringLiteral("EUR"));
  });
  ASSERT_TRUE(druhy.Holding());
  EXPECT_FALSE(Prepocet());
  EXPECT_TRUE(druhy.SawWait());
  EXPECT_EQ(s.MessageTexts().mid(1), QStringList({QStringLiteral("Prepočet už bol vykonaný, funkciu spustil pravdepodobne iný "
                                                         "užívateľ !"),
                                          QStringLiteral("Prepočet údajov na menu EURO nebol úspešný !")}));
  EXPECT_EQ(Skripty(), QString());
}

// Function 115 of the journal overview converts with its dialog's accounts and the
// bundle of the program folder, and shows its log also after success.
TEST_F(UCT_EuroPrepocetTest, JournalOverviewRunsTheConversion) {
  const TTempHome home;
  ASSERT_TRUE(QFile::copy(Balik("ok"), home.File(QStringLiteral("euro.rcc"))));
  PocStav(QStringLiteral("211000"), QStringLiteral("3014.11"), QString());
  PocStav(QStringLiteral("221000"), QString(), QStringLiteral("3012.60"));
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  ASSERT_TRUE(CreateFunkcia(24, TUCT_EuroPrepocet::nFunkcia, prehlad, 23)) << s.Messages().toStdString();
  ASSERT_TRUE(prehlad->frmParam);
  ASSERT_TRUE(prehlad->frmParam->FInit({}));
  prehlad->frmParam->tblParams.FieldByName(QStringLiteral("UCET_PLUS")).SetAsInteger(aUcty.value(QStringLiteral("648000")));
  prehlad->frmParam->tblParams.FieldByName(QStringLiteral("UCET_MINUS")).SetAsInteger(aUcty.value(QStringLiteral("548000")));
  SYS_Error->Reset();
  s.prompter.aMessages.clear();
  EXPECT_TRUE(prehlad->FOstatne()) << s.Messages().toStdString();
  EXPECT_TRUE(prehlad->frmParam->bShowNoError);
  FreeFunkcia(prehlad);
  EXPECT_EQ(Kniha(), QStringLiteral("211000:100.05:- 221000:-:100.00 648000:-:0.05"));
  EXPECT_EQ(Mena(), QStringLiteral("EUR"));
}

// The dialog keeps the currency it saw and picks analytic accounts only: "548"
// finds 548000, not the synthetic account 548... .
TEST_F(UCT_EuroPrepocetTest, DialogReadsTheCurrencyAndPicksAnalyticAccounts) {
  std::unique_ptr<TFNC_ParamForm> p = TFNC_ParamForm::Create(QStringLiteral("TFNC_EuroPrepocetForm"), 115);
  ASSERT_TRUE(p);
  auto& f = dynamic_cast<TFNC_EuroPrepocetForm&>(*p);
  ASSERT_TRUE(f.FInit({}));
  EXPECT_EQ(f.sMena, QStringLiteral("SKK"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Prepočet údajov na EURO"));
  struct TPole {
    TSYS_ButtonEdit* pEdit;
    const char *sText, *sPole, *sUcet;
  };
  for (const TPole& t : {TPole{f.DBUcet_plus_refer, "648", "UCET_PLUS", "648000"},
                         TPole{f.DBUcet_minus_refer, "548", "UCET_MINUS", "548000"}}) {
    SCOPED_TRACE(t.sPole);
    t.pEdit->setText(QString::fromLatin1(t.sText));
    emit t.pEdit->textEdited(t.pEdit->text());
    emit t.pEdit->Exit();
    EXPECT_EQ(f.tblParams.FieldByName(QString::fromLatin1(t.sPole)).AsInteger(), aUcty.value(QString::fromLatin1(t.sUcet)))
        << s.Messages().toStdString();
    EXPECT_EQ(t.pEdit->text(), QString::fromLatin1(t.sUcet));
  }
}

} // namespace
