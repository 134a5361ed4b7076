#include "payroll/employees/MZD_MzdoveUdajeUcetForm.h"
#include "payroll/inputs/MZD_ZrazkyForm.h"
#include "payroll/inputs/MZD_ZrazkyPrehlad.h"
#include "payroll/inputs/MZD_ZrazkyZaznam.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZrazky.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QDir>
#include <QTest>
#include <tuple>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A firm in payroll month nMesiac of 2026 with one employee and his records.
struct TZrazky {
  explicit TZrazky(int nMesiac = 5) : m(s, nMesiac) { nPracovnik = m.Zamestnanec(S("Novák")); }
  TClientSession s;
  TMzdyZrazky m;
  int nPracovnik = 0;

  // The deduction record of kind druh in month nMesiac, loaded.
  std::unique_ptr<TMZD_ZrazkyZaznam> Nacitaj(const TMZD_ZrazkyZaznam::TDruh& druh, int nMesiac = 5) {
    auto p = std::make_unique<TMZD_ZrazkyZaznam>(druh);
    p->Vytvor();
    EXPECT_TRUE(p->FRetrieve(m.Najdi(druh.nTrieda, nPracovnik, nMesiac))) << s.Messages().toStdString();
    return p;
  }
  // Adds a line of wage type nDm with the quantity, its amount from the quantity; saves.
  bool Pridaj(TMZD_ZrazkyZaznam& z, int nDm, const char* sMnozstvo) {
    if (!z.FResetPolozka())
      return false;
    SetOdkaz(z.Polozka, S("dm"), nDm);
    z.PoleRiadku("mnozstvo").SetAsCurrency(Currency(QString::fromLatin1(sMnozstvo)));
    return z.SumaZMnozstva() && z.FUpdate(true);
  }
  QString Riadky(int nHlavicka) {
    return s.owner
        .Value(S("SELECT string_agg(concat_ws('|', rtrim(d.refer), z.mnozstvo, z.suma, coalesce(z.pc::text, ''), "
                 "coalesce(z.vykonat::text, ''), coalesce(z.vynechat_z_prikazu, '')), ' ' ORDER BY z.riadok) "
                 "FROM ksz.mzd_zrazky_polozka z "
                 "JOIN ksz.subjekty d ON d.cislo_subjektu = z.dm WHERE z.cislo_subjektu = :h"),
               {{S("h"), nHlavicka}})
        .toString();
  }
};

} // namespace

// The employee's save makes one header of each kind through the records of the
// deductions' own classes, in the payroll month, with its flag.
TEST(MZD_Zrazky, TheEmployeeGetsAHeaderOfEachKindInThePayrollMonth) {
  TZrazky t;
  EXPECT_EQ(t.s.owner
                .Value(S("SELECT string_agg(concat_ws(':', s.zlozka, s.rok, h.mesiac, h.stale), ' ' ORDER BY s.zlozka) "
                         "FROM ksz.mzd_zrazky_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu) "
                         "WHERE h.pracovnik = :p"),
                       {{S("p"), t.nPracovnik}})
                .toString(),
            S("933:2026:5:N 934:2026:5:A"));
}

// A piece-rate ("M") deduction's amount is its rate times the quantity, to the cent,
// halves away from zero; another rate kind keeps the amount typed. Every line saved
// marks the employee's pay to be computed again.
TEST(MZD_Zrazky, AmountFromTheQuantityOfAPieceRateWageType) {
  struct TPripad {
    const char *sPerc, *sMnozstvo, *sSuma;
  };
  const TPripad aPripady[] = {
      {"7.5", "4", "30.0000"}, {"0.35", "0.5", "0.1800"}, {"12.5", "3", "37.5000"}, {"0.25", "0.5", "0.1300"},
      {"0.25", "-0.5", "-0.1300"}};
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sPerc + std::string(" x ") + k.sMnozstvo);
    TZrazky t;
    const int nDm = t.m.DruhMzdy(S("401"));
    t.s.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET perc = :p WHERE cislo_subjektu = :d"),
                   {{S("p"), QString::fromLatin1(k.sPerc)}, {S("d"), nDm}});
    t.m.NastavMzVyp(t.nPracovnik, S("A"));
    auto z = t.Nacitaj(TMZD_ZrazkyZaznam::Pravidelne());
    ASSERT_TRUE(t.Pridaj(*z, nDm, k.sMnozstvo)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(z->nCislo_subjektu),
              S("401|") + Currency(QString::fromLatin1(k.sMnozstvo)).ToNumeric() + S("|") + S(k.sSuma) + S("|||N"));
    EXPECT_EQ(t.m.MzVyp(t.nPracovnik), S("N"));
  }
  // A wage type of another rate kind: the amount stays as typed.
  TZrazky t;
  const int nDm = t.m.DruhMzdy(S("491"));
  t.s.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET perc = 10 WHERE cislo_subjektu = :d"), {{S("d"), nDm}});
  auto z = t.Nacitaj(TMZD_ZrazkyZaznam::Mesacne());
  ASSERT_TRUE(z->FResetPolozka());
  SetOdkaz(z->Polozka, S("dm"), nDm);
  z->PoleRiadku("mnozstvo").SetAsCurrency(Currency(2));
  z->PoleRiadku("suma").SetAsCurrency(Currency(55));
  ASSERT_TRUE(z->SumaZMnozstva() && z->FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(z->nCislo_subjektu), S("491|2.0000|55.0000|||"));
}

// A line without a wage type is refused with nothing written; a line deleted marks
// the pay to be computed again.
TEST(MZD_Zrazky, WageTypeRequiredAndADeletedLineMarksThePay) {
  TZrazky t;
  auto z = t.Nacitaj(TMZD_ZrazkyZaznam::Mesacne());
  ASSERT_TRUE(z->FResetPolozka());
  z->PoleRiadku("suma").SetAsCurrency(Currency(10));
  EXPECT_FALSE(z->FUpdate(true));
  EXPECT_EQ(t.s.MessageTexts(), QStringList{S("Druh mzdy je povinný údaj !")});
  EXPECT_EQ(t.s.owner.Value(S("SELECT count(*) FROM ksz.mzd_zrazky_polozka")).toInt(), 0);
  z->FCancel();
  t.s.prompter.aMessages.clear();
  ASSERT_TRUE(t.Pridaj(*z, t.m.DruhMzdy(S("402")), "1")) << t.s.Messages().toStdString();
  t.m.NastavMzVyp(t.nPracovnik, S("A"));
  ASSERT_TRUE(z->FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.owner.Value(S("SELECT count(*) FROM ksz.mzd_zrazky_polozka")).toInt(), 0);
  EXPECT_EQ(t.m.MzVyp(t.nPracovnik), S("N"));
}

// A header of a month before the payroll month is closed: no new line in the
// working year, no deletion, no edit in a shown record; a header of another year
// may get new lines.
TEST(MZD_Zrazky, AClosedMonthRefusesNewLinesDeletionsAndEdits) {
  TZrazky t(4);
  auto z = t.Nacitaj(TMZD_ZrazkyZaznam::Mesacne(), 4);
  ASSERT_TRUE(t.Pridaj(*z, t.m.DruhMzdy(S("402")), "1")) << t.s.Messages().toStdString();
  t.s.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026"));
  t.s.prompter.aMessages.clear();
  auto u = t.Nacitaj(TMZD_ZrazkyZaznam::Mesacne(), 4);
  EXPECT_TRUE(u->Uzavrety());
  EXPECT_FALSE(u->FResetPolozka());
  EXPECT_FALSE(u->FDeletePolozka(true));
  EXPECT_EQ(t.s.MessageTexts(), (QStringList{S("Mesiac apríl je uzavretý, nahrávanie mesačných zrážok nie je povolené !"),
                                             S("Záznam je v uzavretom období, vymazanie nie je povolené !")}));
  EXPECT_EQ(t.s.owner.Value(S("SELECT count(*) FROM ksz.mzd_zrazky_polozka")).toInt(), 1);
  t.s.prompter.aMessages.clear();
  u->bVizualny = true;
  EXPECT_ANY_THROW(u->Hlavicka.Edit());
  EXPECT_EQ(t.s.MessageTexts(), QStringList{S("Záznam je v uzavretom období, oprava nie je povolená !")});
  // A header of 2025's month 4 takes new lines.
  t.s.prompter.aMessages.clear();
  const int nMinuly = t.m.Hlavicka(934, t.nPracovnik, 4, 2025);
  ASSERT_GT(nMinuly, 0) << t.s.Messages().toStdString();
  TMZD_ZrazkyZaznam minuly(TMZD_ZrazkyZaznam::Pravidelne());
  minuly.Vytvor();
  ASSERT_TRUE(minuly.FRetrieve(nMinuly));
  EXPECT_TRUE(minuly.FResetPolozka()) << t.s.Messages().toStdString();
}

// The monthly form's pick of wage types leaves out those paid to a bank account
// (481 to 486), the standing form's offers them.
TEST(MZD_Zrazky, BankDeductionsArePickedOnlyAsStandingDeductions) {
  TZrazky t;
  const auto ponuka = [&](const TMZD_ZrazkyZaznam::TDruh& druh) {
    QString sPodmienka;
    for (const TSYS_ZaznamPopis::TFilter& f : TMZD_ZrazkyZaznam::PopisRiadkov(druh).Filtre(S("dm")))
      sPodmienka += f.sFilter;
    return t.s.owner
        .Value(S("SELECT string_agg(rtrim(refer), ',' ORDER BY refer) FROM ksz.subjekty subjekty "
                 "WHERE zlozka = 908 AND refer BETWEEN '480' AND '489'") + sPodmienka)
        .toString();
  };
  EXPECT_EQ(ponuka(TMZD_ZrazkyZaznam::Mesacne()), QString());
  EXPECT_EQ(ponuka(TMZD_ZrazkyZaznam::Pravidelne()), S("481,482,483,484,485,486"));
}

// A deduction typed as a user types it into each kind's form, each editor left by
// Tab or by Enter: the wage type's code, then the quantity, which gives the amount;
// the standing form's ordinal stays closed for a wage type not paid to a bank
// account, the monthly form has none. The save marks the employee's pay.
TEST(MZD_Zrazky, ADeductionTypedIntoEachKindsForm) {
  for (const auto& [nTrieda, sObrazok, sOcakavane] :
       {std::tuple{933, "mesacne-zrazky-formular", "401|4.0000|30.0000||| N"},
        std::tuple{934, "pravidelne-zrazky", "401|4.0000|30.0000|||N N"}}) {
    SCOPED_TRACE(nTrieda);
    const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([&](TKlavesnica::TOdchod odchod, QString& sVysledok) {
      TZrazky t;
      const int nDm = t.m.DruhMzdy(S("401"));
      t.s.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET perc = 7.5 WHERE cislo_subjektu = :d"), {{S("d"), nDm}});
      t.m.NastavMzVyp(t.nPracovnik, S("A"));
      std::unique_ptr<TSYS_SubjektForm> p;
      ASSERT_TRUE(CreateTriedaForm(nTrieda, p));
      auto* f = dynamic_cast<TMZD_ZrazkyForm*>(p.get());
      ASSERT_NE(f, nullptr);
      ASSERT_TRUE(f->FRetrieve(t.m.Najdi(nTrieda, t.nPracovnik, 5))) << t.s.Messages().toStdString();
      f->resize(900, 600);
      ASSERT_TRUE(TKlavesnica::Zobraz(*f));
      EXPECT_FALSE(f->mniNovy->isEnabled());
      EXPECT_FALSE(f->mniKopia->isEnabled());
      EXPECT_EQ(f->DBPc != nullptr, nTrieda == 934);
      TKlavesnica::Skratka(f, Qt::Key_N, Qt::ControlModifier);
      ASSERT_EQ(f->Polozka.State(), TDataSetState::Insert) << t.s.Messages().toStdString();
      TKlavesnica::Napis(f->DBDm_refer, S("401"), odchod);
      EXPECT_EQ(f->Polozka.FieldByName(S("dm")).AsInteger(), nDm);
      if (f->DBPc) {
        EXPECT_FALSE(f->DBPc->isEnabled());
      }
      TKlavesnica::Napis(f->findChild<QWidget*>(S("mnozstvo")), S("4"), odchod);
      EXPECT_EQ(f->Polozka.FieldByName(S("suma")).AsCurrency(), Currency(30));
      if (odchod == TKlavesnica::TOdchod::Tab) {
        EXPECT_TRUE(f->grab().save(QDir::temp().filePath(S("kolmarx-") + S(sObrazok) + S(".png"))));
      }
      TKlavesnica::Skratka(f, Qt::Key_U, Qt::AltModifier);
      ASSERT_EQ(f->Hlavicka.State(), TDataSetState::Browse) << t.s.Messages().toStdString();
      sVysledok = t.Riadky(f->nCislo_subjektu) + S(" ") + t.m.MzVyp(t.nPracovnik);
      f->hide();
    });
    EXPECT_EQ(sVysledok, S(sOcakavane));
  }
}

// The lists: the payroll month's headers of employees with an open contract; with
// both boxes cleared every month and every employee of the year.
TEST(MZD_Zrazky, TheListsOfTheMonthAndOfOpenContracts) {
  TZrazky t;
  const TMzdyZamestnanci::TZamestnanec novak{t.nPracovnik, t.s.owner.Value(S("SELECT cislo_subjektu FROM "
                                                                             "ksz.mzd_zmluvy_hlavicka")).toInt(), 0};
  t.m.zamestnanci.Zmluva(novak, 1, S("001"), QDate(2026, 1, 1), QDate(2026, 5, 31));
  const int nSkonceny = t.m.Zamestnanec(S("Horák"));
  const TMzdyZamestnanci::TZamestnanec horak{
      nSkonceny, t.s.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik = :p"),
                                 {{S("p"), nSkonceny}}).toInt(), 0};
  t.m.zamestnanci.Zmluva(horak, 1, S("001"), QDate(2024, 1, 1), QDate(2025, 12, 31));
  ASSERT_GT(t.m.Hlavicka(933, t.nPracovnik, 4), 0);
  // Two lines of the month, one of them without an amount: the list sums them.
  auto z = t.Nacitaj(TMZD_ZrazkyZaznam::Mesacne());
  t.s.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET perc = 2.5 WHERE cislo_subjektu = :d"), {{S("d"), t.m.DruhMzdy(S("402"))}});
  ASSERT_TRUE(t.Pridaj(*z, t.m.DruhMzdy(S("402")), "3")) << t.s.Messages().toStdString();
  ASSERT_TRUE(t.Pridaj(*z, t.m.DruhMzdy(S("491")), "1")) << t.s.Messages().toStdString();
  t.s.owner.Exec(S("UPDATE ksz.mzd_zrazky_polozka SET suma = NULL WHERE dm = :d"), {{S("d"), t.m.DruhMzdy(S("491"))}});
  TMZD_ZrazkyPrehlad prehlad(TMZD_ZrazkyZaznam::Mesacne());
  prehlad.nZlozkaG = prehlad.nTriedaG = 933;
  const auto zoznam = [&] {
    EXPECT_TRUE(prehlad.FRetrieve(QString(), false)) << t.s.Messages().toStdString();
    QStringList a;
    for (prehlad.Hlavicka.First(); !prehlad.Hlavicka.Eof(); prehlad.Hlavicka.Next())
      a << prehlad.Hlavicka.FieldByName(S("pracovnik_refer")).AsString().trimmed() + S(":") +
               prehlad.Hlavicka.FieldByName(S("mesiac")).AsString() + S(":") +
               prehlad.Hlavicka.FieldByName(S("suma")).AsCurrency().ToNumeric();
    a.sort();
    return a.join(S(" "));
  };
  EXPECT_EQ(zoznam(), S("Novák:5:7.5000"));
  EXPECT_EQ(prehlad.lblObdobie->text(), S("Aktuálne obdobie miezd: máj 2026"));
  prehlad.chkAkt->setChecked(false);
  prehlad.chkNeukoncene->setChecked(false);
  EXPECT_EQ(zoznam(), S("Horák:5:0.0000 Novák:4:0.0000 Novák:5:7.5000"));
}

// The ordinal of a standing deduction paid to a bank account: open only for such a
// wage type, cleared when another is chosen; leaving it opens the employee's account
// of the deduction's letter and ordinal, and it stays only when that account has a
// number and a bank when the dialog closes.
TEST(MZD_Zrazky, TheOrdinalOpensTheAccountOfTheDeduction) {
  struct TPripad {
    const char* sNazov;
    const char* sUcet;  // the Z1 account there before: number, or "" for an IBAN alone; null: none
    bool bNapisat;      // the account typed into the dialog and confirmed, else cancelled
    const char* sPc;    // the ordinal after the dialog
  };
  const TPripad aPripady[] = {
      {"no account, cancelled", nullptr, false, ""},
      {"an account with number and bank, cancelled", "19-1234567805", false, "1"},
      {"an account by its IBAN alone, cancelled", "", false, ""},
      {"an account typed into the dialog", nullptr, true, "1"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TZrazky t;
    const int nZ = t.m.BankovaZrazka(S("Z"), S("487"));
    const int nBanka =
        t.s.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = '0900'")).toInt();
    const int nUcty = t.s.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_ucty_hlavicka")).toInt();
    if (k.sUcet)
      t.s.owner.Exec(S("INSERT INTO ksz.mzd_ucty_polozka (cislo_subjektu, riadok, kod, cislo_uctu, kod_banky, iban) "
                       "VALUES (:u, 1, 'Z1', :c, :b, 'SK3109000000001234567805')"),
                     {{S("u"), nUcty},
                      {S("c"), *k.sUcet ? S(k.sUcet) : QVariant()},
                      {S("b"), *k.sUcet ? QVariant(nBanka) : QVariant()}});
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(934, p));
    auto* f = dynamic_cast<TMZD_ZrazkyForm*>(p.get());
    ASSERT_TRUE(f->FRetrieve(t.m.Najdi(934, t.nPracovnik, 5))) << t.s.Messages().toStdString();
    f->resize(900, 600);
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    TKlavesnica::Skratka(f, Qt::Key_N, Qt::ControlModifier);
    TKlavesnica::Napis(f->DBDm_refer, S("487"), TKlavesnica::TOdchod::Tab);
    ASSERT_EQ(f->Polozka.FieldByName(S("dm")).AsInteger(), nZ);
    ASSERT_TRUE(f->DBPc->isEnabled());
    TKlavesnica::Prepis(f->DBPc, S("1"));
    bool bDialog = false;
    OnModalWindow([&](QWidget* pOkno) {
      auto* d = qobject_cast<TMZD_MzdoveUdajeUcetForm*>(pOkno);
      bDialog = d != nullptr;
      if (!d) {
        pOkno->close();
        return;
      }
      if (k.bNapisat) {
        TKlavesnica::Napis(d->DBCislo_uctu, S("19-1234567805"), TKlavesnica::TOdchod::Tab);
        TKlavesnica::Napis(d->DBKod_banky_refer, S("0900"), TKlavesnica::TOdchod::Tab);
        QTest::mouseClick(d->btnOK, Qt::LeftButton);
      } else {
        QTest::mouseClick(d->btnZrus, Qt::LeftButton);
      }
    });
    QTest::keyClick(f->DBPc, Qt::Key_Tab);
    EXPECT_TRUE(bDialog);
    EXPECT_EQ(f->Polozka.FieldByName(S("pc")).AsString(), S(k.sPc)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.s.owner.Value(S("SELECT count(*) FROM ksz.mzd_ucty_polozka WHERE kod = 'Z1' AND cislo_uctu IS NOT NULL"))
                  .toInt(),
              k.bNapisat || (k.sUcet && *k.sUcet) ? 1 : 0);
    // Another wage type, not paid to a bank account: the ordinal goes and closes.
    ASSERT_TRUE(TKlavesnica::Zobraz(*f));
    TKlavesnica::Napis(f->DBDm_refer, S("402"), TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(f->Polozka.FieldByName(S("dm")).AsInteger(), t.m.DruhMzdy(S("402"))) << t.s.Messages().toStdString();
    EXPECT_TRUE(f->Polozka.FieldByName(S("pc")).IsNull());
    EXPECT_FALSE(f->DBPc->isEnabled());
    f->FCancel(false);
    f->hide();
  }
}
