/*
 * Drives the closing dialogs without their menu: each is created by name, opened with FInit,
 * confirmed through FBeforeOK or its button, and judged by its result, fields and messages. The
 * fixture holds a client session and helpers that write the database rows a dialog reads, so rows
 * are set before the dialog is made. Most tests run a table of cases against one client, which is
 * why messages and the error state are cleared before each case. The last test needs no client and
 * checks only names, captions and parameters.
 */
#include "accounting/closing/FNC_JUUzavRokForm.h"
#include "accounting/closing/FNC_UzavDanObdForm.h"
#include "accounting/closing/FNC_VyspKurzForm.h"
#include "accounting/closing/FNC_ZrusDanObdForm.h"

#include "support/ClientSession.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_PonukaZalohy.h"
#include "system/shell/SYS_NastaveniaForm.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The dialog registered under sNazov, created as the function mechanism creates it.
template <class T>
std::unique_ptr<T> Dialog(const char* sNazov) {
  // Moves ownership from the base pointer to a typed one: release gives the object up before the
  // new pointer takes it, so it is deleted once. The checks are EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  std::unique_ptr<TFNC_ParamForm> p = TFNC_ParamForm::Create(QString::fromLatin1(sNazov), 0);
  EXPECT_TRUE(p) << sNazov;
  auto* pT = dynamic_cast<T*>(p.get());
  EXPECT_TRUE(pT) << sNazov;
  p.release();
  return std::unique_ptr<T>(pT);
}

// A client in its working year 2026; each test sets the year rows it needs.
class FNC_DialogyUzavierky : public testing::Test {
protected:
  FNC_DialogyUzavierky() { SYS_Global->sRok = QStringLiteral("2026"); }
  // The backup hook is global and outlives the test. Putting an empty one back drops a lambda that
  // refers to a test's local data.
  ~FNC_DialogyUzavierky() override { SYS_PonukaZalohy() = [] {}; }

  // Inserts or overwrites the single 2026 row, so the cases of a table can call it repeatedly.
  void Obdobie(const char* sMesacny, const char* sObdobie) {
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie) VALUES (2026, :m, :o) "
                                "ON CONFLICT (rok) DO UPDATE SET mesacny_platca = :m, danove_obdobie = :o"),
                 {{QStringLiteral("m"), QString::fromLatin1(sMesacny)}, {QStringLiteral("o"), QString::fromLatin1(sObdobie)}});
  }
  // Makes sure the year's row exists, then sets the given columns. sStlpce is pasted in as SQL, so
  // text values bring their own quotes, and columns it does not name keep what an earlier call
  // wrote.
  void Uzavierka(int nRok, const QString& sStlpce) {
    s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok) VALUES (%1) ON CONFLICT DO NOTHING;"
                             "UPDATE ksz.uzavierky SET %2 WHERE rok = %1")
                  .arg(nRok)
                  .arg(sStlpce));
  }
  // Only updates, so it relies on the parameter row being there already.
  void Zaloha(const QString& sDatum) {
    s.owner.Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = :d WHERE param_name = 'datum_zalohy'"),
                 {{QStringLiteral("d"), sDatum}});
  }

  TClientSession s;
};

// The VAT period closing names the period closed and the one after it, disables the
// switch to the payer kind the client is, and refuses once the year is closed.
TEST_F(FNC_DialogyUzavierky, VatPeriodClosingNamesThePeriods) {
  // One period setting and what the dialog should make of it. "005" announces May and the move to
  // June; "012" and "410" are the last periods of their kind, so the transition text is empty;
  // "013" and "500" stand past them and are refused. The switch for the payer kind already in
  // force is the disabled one.
  struct TPripad {
    const char *sMesacny, *sObdobie;
    bool bOtvori;
    const char *sNadpis, *sObdobieText, *sPrechod;
    bool bMes, bRok; // the two switches enabled
    const char* sSprava;
  };
  const TPripad aPripady[] = {
      {"A", "005", true, "Uzávierka daňového mesiaca", "daňového mesiaca: MÁJ", "a prechod na daňový mesiac: JÚN !",
       false, true, nullptr},
      {"A", "012", true, "Uzávierka daňového mesiaca", "daňového mesiaca: DECEMBER", "", false, true, nullptr},
      {"A", "013", false, "", "", "", false, false, "Mesiac DECEMBER je už uzavretý !"},
      {"N", "307", true, "Uzávierka daňového štvrťroku", "3. DAŇOVÉHO ŠTVRŤROKU", "a prechod na 4. DAŇOVÝ ŠTVRŤROK !",
       true, false, nullptr},
      {"N", "410", true, "Uzávierka daňového štvrťroku", "4. DAŇOVÉHO ŠTVRŤROKU", "", true, false, nullptr},
      {"N", "500", false, "", "", "", false, false, "4. štvrťrok je už uzavretý !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sObdobie);
    Obdobie(p.sMesacny, p.sObdobie);
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    auto d = Dialog<TFNC_UzavDanObdForm>("TFNC_UzavDanObdForm");
    ASSERT_EQ(d->FInit({}), p.bOtvori);
    // Compared for refused cases too, so FInit has to store the period before it refuses. toInt
    // reads base ten, so "005" is 5 and not an octal number.
    EXPECT_EQ(d->nDanObd, QString::fromLatin1(p.sObdobie).toInt());
    if (!p.bOtvori) {
      EXPECT_EQ(s.MessageTexts(), QStringList{QString::fromUtf8(p.sSprava)});
      // A refused dialog is not shown, so its captions and switches are left unchecked.
      continue;
    }
    EXPECT_EQ(s.MessageTexts(), QStringList());
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(p.sNadpis));
    EXPECT_EQ(d->lblObdobie->text(), QString::fromUtf8(p.sObdobieText));
    EXPECT_EQ(d->lblPrechod->text(), QString::fromUtf8(p.sPrechod));
    EXPECT_EQ(d->CheckMes->isEnabled(), p.bMes);
    EXPECT_EQ(d->CheckRok->isEnabled(), p.bRok);
  }
}

// The cancellation keeps the period it opened with, for the handler's comparison.
TEST_F(FNC_DialogyUzavierky, VatClosingCancellationKeepsThePeriod) {
  Obdobie("N", "204");
  auto d = Dialog<TFNC_ZrusDanObdForm>("TFNC_ZrusDanObdForm");
  ASSERT_TRUE(d->FInit({}));
  EXPECT_EQ(d->nDanObd, 204);
}

// The exchange-difference settlement proposes the year's last day and takes only a
// date of the working year; a refusal keeps the dialog open.
TEST_F(FNC_DialogyUzavierky, ExchangeDifferenceDateMustLieInTheYear) {
  auto d = Dialog<TFNC_VyspKurzForm>("TFNC_VyspKurzForm");
  ASSERT_TRUE(d->FInit({}));
  EXPECT_EQ(d->tblParams.FieldByName(QStringLiteral("DATUM")).AsDate(), QDate(2026, 12, 31));
  EXPECT_EQ(d->btnCancel->text(), QStringLiteral("Skonči"));
  struct TPripad {
    const char* sDatum;
    const char* sSprava; // null: accepted
  };
  const TPripad aPripady[] = {
      {"", "Dátum účtovnej uzávierky je povinný údaj !"},
      {"05.01.2027", "Dátum účtovnej uzávierky je mimo účtovného roka !"},
      {"31.12.2025", "Dátum účtovnej uzávierky je mimo účtovného roka !"},
      {"30.06.2026", nullptr},
  };
  // Clicked once, outside the loop, because each click toggles the box; the last check expects the
  // resulting "A".
  d->chkZalohove->click();
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sDatum);
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    // Sets a known result, so that the value read after the click comes from this case and not
    // from the one before.
    d->setResult(QDialog::Rejected);
    // Typed by the user.
    d->edtDatum->setText(QString::fromLatin1(p.sDatum));
    // setText alone does not emit textEdited, which Qt keeps for the user's own typing, so the
    // signal is sent by hand.
    emit d->edtDatum->textEdited(d->edtDatum->text());
    d->btnOK->click();
    EXPECT_EQ(d->result() == QDialog::Accepted, p.sSprava == nullptr);
    EXPECT_EQ(s.MessageTexts(), p.sSprava ? QStringList{QString::fromUtf8(p.sSprava)} : QStringList());
  }
  // The date accepted last must have reached the parameters, replacing the proposed 31 December.
  EXPECT_EQ(d->tblParams.FieldByName(QStringLiteral("DATUM")).AsDate(), QDate(2026, 6, 30));
  EXPECT_EQ(d->tblParams.FieldByName(QStringLiteral("ZALOHOVE")).AsString(), QStringLiteral("A"));
}

// The single-entry closing opens only after the previous year's closing and before
// the working year is closed; it keeps the step it opened at.
TEST_F(FNC_DialogyUzavierky, SingleEntryClosingOpensOnlyBetweenTheClosings) {
  // The rows of both years for one attempt. A previous year with uzavrety 'A' is still refused
  // while its faktury is 'A', and step 99 in the working year counts as closed.
  struct TPripad {
    const char *sPredch, *sRok; // the closing rows of 2025 and 2026
    int nKrok;
    const char* sSprava; // null: opens
  };
  const TPripad aPripady[] = {
      {"uzavrety = 'N', faktury = 'N'", "krok = '3'", 3, "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"uzavrety = 'A', faktury = 'A'", "krok = '3'", 3, "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"uzavrety = 'A', faktury = 'N'", "krok = '99'", 99, "Rok je uzavretý, vykonanie ročnej uzávierky nie je povolené !"},
      {"uzavrety = 'A', faktury = 'N'", "krok = '3'", 3, nullptr},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sSprava ? p.sSprava : "opens");
    Uzavierka(2025, QString::fromLatin1(p.sPredch));
    // The step is given in every case, since the 99 of the third would otherwise stay in the row
    // and refuse the fourth.
    Uzavierka(2026, QString::fromLatin1(p.sRok));
    s.prompter.aMessages.clear();
    SYS_Error->Reset();
    auto d = Dialog<TFNC_JUUzavRokForm>("TFNC_JUUzavRokForm");
    EXPECT_EQ(d->FInit({}), p.sSprava == nullptr);
    EXPECT_EQ(s.MessageTexts(), p.sSprava ? QStringList{QString::fromUtf8(p.sSprava)} : QStringList());
    if (!p.sSprava) {
      EXPECT_EQ(d->nKrok, p.nKrok);
      EXPECT_FALSE(d->tblParams.FieldByName(QStringLiteral("VYMAZAT_KARTY")).AsBoolean());
    }
  }
  // A first year has no closing row before it.
  s.AsOwner(QStringLiteral("DELETE FROM ksz.uzavierky WHERE rok = 2025"));
  // The 2026 row still has step 3 from the last case, so the removed 2025 row is the only
  // difference.
  SYS_Error->Reset();
  EXPECT_TRUE(Dialog<TFNC_JUUzavRokForm>("TFNC_JUUzavRokForm")->FInit({}));
}

// Confirming asks about the open modules, then whether to close, then offers the
// backup: only a backup made there lets the closing go on.
TEST_F(FNC_DialogyUzavierky, SingleEntryClosingGoesOnOnlyAfterABackup) {
  // Fragments to be found in the questions. The backup question quotes the stored date, so it must
  // match what Zaloha writes in the loop below.
  const QString sMajetok = QStringLiteral("Aktuálny rok modulu MAJETOK"), sMzdy = QStringLiteral("Aktuálny rok modulu MZDY"),
                sSkutocne = QStringLiteral("Skutočne chcete vykonať ročnú uzávierku"),
                sZaloha = QStringLiteral("Údaje boli naposledy zálohované dňa 01.12.2026 10:00:00 ! Vykonať zálohovanie "
                                         "údajov ?");
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '1' WHERE param_name IN ('mzdy_installed', "
                           "'ju_installed')"));
  // Both modules are installed and still open, which is what brings up their two questions.
  Uzavierka(2026, QStringLiteral("krok = '1', majetok = 'N', mzdy = 'N'"));
  struct TPripad {
    const char* sNazov;
    QList<std::pair<QString, TAnswer>> aOdpovede; // in the order they are asked
    bool bZaloha;                                  // the backup page makes a backup
    bool bOk;
    const char* sSprava;
  };
  // Each row answers Yes up to one point and stops there. The rows that end with a No have bZaloha
  // set, so a false result comes from the answer and not from a missing backup.
  const TPripad aPripady[] = {
      {"no to the assets", {{sMajetok, TAnswer::No}}, true, false, nullptr},
      {"no to payroll", {{sMajetok, TAnswer::Yes}, {sMzdy, TAnswer::No}}, true, false, nullptr},
      {"no to closing", {{sMajetok, TAnswer::Yes}, {sMzdy, TAnswer::Yes}, {sSkutocne, TAnswer::No}}, true, false, nullptr},
      {"no to the backup",
       {{sMajetok, TAnswer::Yes}, {sMzdy, TAnswer::Yes}, {sSkutocne, TAnswer::Yes}, {sZaloha, TAnswer::No}},
       true, false, nullptr},
      {"no backup made",
       {{sMajetok, TAnswer::Yes}, {sMzdy, TAnswer::Yes}, {sSkutocne, TAnswer::Yes}, {sZaloha, TAnswer::Yes}},
       false, false, "Ročná uzávierka bola prerušená !"},
      {"backup made",
       {{sMajetok, TAnswer::Yes}, {sMzdy, TAnswer::Yes}, {sSkutocne, TAnswer::Yes}, {sZaloha, TAnswer::Yes}},
       true, true, nullptr},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    // Restored for each case, because a backup made through the hook changes the date.
    Zaloha(QStringLiteral("01.12.2026 10:00:00"));
    // Stands in for the backup page: a backup shows only as a later date in the global variable.
    // With bZaloha false the date stays as it was and the closing reports that it was interrupted.
    SYS_PonukaZalohy() = [&p] {
      if (p.bZaloha)
        SYS_Global->SetGlobalVar(SYS_Global->sgDatumZalohy, QStringLiteral("16.12.2026 12:00:00"));
    };
    s.prompter.aMessages.clear();
    s.prompter.aQuestions.clear();
    SYS_Error->Reset();
    QStringList aOtazky;
    // Queues the answers in the expected order and keeps the fragments for the comparison after
    // the run.
    for (const auto& [sOtazka, nOdpoved] : p.aOdpovede) {
      s.prompter.Expect(sOtazka, nOdpoved);
      aOtazky << sOtazka;
    }
    auto d = Dialog<TFNC_JUUzavRokForm>("TFNC_JUUzavRokForm");
    ASSERT_TRUE(d->FInit({}));
    EXPECT_EQ(d->FBeforeOK(), p.bOk);
    // The equal count proves that nothing was asked after the first No. It is fatal on failure
    // because the loop below indexes the questions by position.
    ASSERT_EQ(s.prompter.aQuestions.size(), aOtazky.size()) << s.prompter.aQuestions.join(" | ").toStdString();
    for (qsizetype i = 0; i < aOtazky.size(); ++i)
      EXPECT_TRUE(s.prompter.aQuestions[i].contains(aOtazky[i])) << s.prompter.aQuestions[i].toStdString();
    EXPECT_EQ(s.MessageTexts(), p.sSprava ? QStringList{QString::fromUtf8(p.sSprava)} : QStringList());
  }
  // Closed modules are not asked about, nor open ones the client does not use.
  const struct {
    // The two ways to skip the module questions: closed modules that are installed, and open ones
    // that are not.
    const char *sStav, *sModuly;
  } aBezOtazok[] = {{"majetok = 'A', mzdy = 'A'", "1"}, {"majetok = 'N', mzdy = 'N'", "0"}};
  for (const auto& b : aBezOtazok) {
    SCOPED_TRACE(b.sStav);
    s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '%1' WHERE param_name IN ('mzdy_installed', "
                             "'ju_installed')")
                  .arg(QLatin1String(b.sModuly)));
    Uzavierka(2026, QString::fromLatin1(b.sStav));
    s.prompter.aQuestions.clear();
    // The No ends the confirmation before the backup offer, so exactly one question is expected.
    s.prompter.Expect(sSkutocne, TAnswer::No);
    EXPECT_FALSE(Dialog<TFNC_JUUzavRokForm>("TFNC_JUUzavRokForm")->FBeforeOK());
    EXPECT_EQ(s.prompter.aQuestions.size(), 1);
  }
}

// The settings window is the backup offered: closing it without a backup cancels.
TEST_F(FNC_DialogyUzavierky, ClosingTheSettingsWindowWithoutBackupCancels) {
  Uzavierka(2026, QStringLiteral("krok = '1', majetok = 'A'"));
  Zaloha(QStringLiteral("01.12.2026 10:00:00"));
  // Puts the real settings window behind the backup offer, in place of a lambda as in the test
  // above.
  InstallSYS_NastaveniaForm();
  s.prompter.Expect(QStringLiteral("Skutočne chcete vykonať ročnú uzávierku"), TAnswer::Yes);
  s.prompter.Expect(QStringLiteral("Vykonať zálohovanie údajov ?"), TAnswer::Yes);
  QString sOkno;
  // Has to be set before FBeforeOK, which does not return while the modal window is open. The
  // title is kept to prove later which window appeared.
  OnModalWindow([&sOkno](QWidget* p) {
    sOkno = p->windowTitle();
    p->close();
  });
  auto d = Dialog<TFNC_JUUzavRokForm>("TFNC_JUUzavRokForm");
  ASSERT_TRUE(d->FInit({}));
  // The window was closed and the backup date is still the one from Zaloha, so the closing must
  // not go on.
  EXPECT_FALSE(d->FBeforeOK());
  EXPECT_EQ(sOkno, QStringLiteral("Konfigurácia systému"));
  EXPECT_EQ(s.MessageTexts(), QStringList{QStringLiteral("Ročná uzávierka bola prerušená !")});
}

// The function mechanism finds each dialog by the name a function row gives, with
// its caption and the parameters its handler reads.
TEST(FNC_DialogyUzavierkyMena, EveryDialogIsCreatedByItsName) {
  // Has its own suite name because googletest does not allow TEST and TEST_F in one suite.
  struct TPripad {
    const char *sNazov, *sNadpis;
    QStringList aPolia;
  };
  const TPripad aPripady[] = {
      {"TFNC_UzavDanObdForm", "Uzávierka daňového obdobia", {}},
      {"TFNC_ZrusDanObdForm", "Uzávierka daňového obdobia", {}},
      {"TFNC_VyspKurzForm", "Vysporiadanie kurzových rozdielov", {"DATUM", "ZALOHOVE"}},
      {"TFNC_JUUzavRokForm", "Ročná uzávierka", {"VYMAZAT_KARTY"}},
      {"TFNC_ImportPartnerovForm", "Import partnerov z programu KOLMAR1-2", {"ADRESAR", "PROGRAM"}},
      {"TFNC_MajAktKPForm", "Aktualizácia kariet DM k 1.1.2015", {"AKTUALNE", "STARE"}},
      {"TFNC_EuroPrepocetForm", "Prepočet údajov na EURO",
       {"UCET_PLUS", "UCET_PLUS_REFER", "UCET_MINUS", "UCET_MINUS_REFER"}},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    // Goes through the base class only, so dialogs whose headers are not included here can be
    // tested too.
    std::unique_ptr<TFNC_ParamForm> d = TFNC_ParamForm::Create(QString::fromLatin1(p.sNazov), 0);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Tag, 0);
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8(p.sNadpis));
    // Checks that the named parameters exist; further ones would not fail the test.
    for (const QString& sPole : p.aPolia)
      EXPECT_TRUE(d->tblParams.FindField(sPole)) << sPole.toStdString();
  }
}

} // namespace
