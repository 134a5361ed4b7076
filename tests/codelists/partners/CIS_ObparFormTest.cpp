#include "PartnerClient.h"
#include "support/QStringPrint.h"
#include "codelists/partners/CIS_ObparForm.h"
#include "codelists/partners/CIS_ObparPrehlad.h"
#include "support/OverviewWindow.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

TCIS_ObparForm& Obpar(std::unique_ptr<TSYS_SubjektForm>& p) {
  auto* pForm = dynamic_cast<TCIS_ObparForm*>(p.get());
  EXPECT_NE(pForm, nullptr);
  return *pForm;
}

QString Pole(const TSYS_SubjektForm& f, const char* s) { return f.Hlavicka.FieldByName(QString::fromLatin1(s)).AsString(); }

} // namespace

// A new partner takes the payment defaults and the delivered constant symbol 0308,
// with no list typed first (none when the firm has deleted it), and starts with
// both pairs unchecked.
TEST(CIS_ObparForm, NewPartnerDefaults) {
  for (const bool bSymbol : {true, false}) {
    SCOPED_TRACE(bSymbol);
    TPartnerClient c;
    int nKS = GetCisloSubjektu(QStringLiteral("0308"), 6);
    ASSERT_GT(nKS, 0);
    if (!bSymbol) {
      c.t.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 6 AND refer = '0308'"));
      nKS = 0;
    }
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(11, p));
    ASSERT_TRUE(p->FReset(11));
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("penurok")).AsCurrency(), Currency(QStringLiteral("0.05")));
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("dni_splatnosti")).AsInteger(), 14);
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("ks")).AsInteger(), nKS);
    EXPECT_EQ(Pole(*p, "ks_refer"), bSymbol ? QStringLiteral("0308") : QString());
    EXPECT_EQ(Pole(*p, "icdph_platne") + Pole(*p, "ucet_platny"), QStringLiteral("NN"));
    EXPECT_TRUE(p->Hlavicka.FieldByName(QStringLiteral("icdph_datum_kontroly")).IsNull());
    EXPECT_EQ(Pole(*p, "refer"), QStringLiteral("00001"));
  }
}

// The save checks code, name and short name in this order (blanks count as
// empty), then the bank of an account; the first failure alone is reported.
TEST(CIS_ObparForm, ValidationOrder) {
  TPartnerClient c;
  struct TPripad {
    const char *sRefer, *sNazov, *sSknazov, *sUcet;
    const char* sSprava;
  } aPripady[] = {
      {"", "", "", "", "Poradové číslo partnera je povinný údaj !"},
      {"  ", "Alfa", "Alfa", "", "Poradové číslo partnera je povinný údaj !"},
      {"1", " ", "", "", "Obchodný názov partnera je povinný údaj !"},
      {"1", "Alfa", "  ", "", "Skrátený názov partnera je povinný údaj !"},
      {"1", "Alfa", "Alfa", "19-2000145399", "Kód banky je povinný údaj !"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sSprava);
    c.t.prompter.aMessages.clear();
    EXPECT_EQ(c.t.NovyZaznam(11, 11, {{QStringLiteral("refer"), QString::fromUtf8(k.sRefer)},
                                       {QStringLiteral("nazov"), QString::fromUtf8(k.sNazov)},
                                       {QStringLiteral("sknazov"), QString::fromUtf8(k.sSknazov)},
                                       {QStringLiteral("ucet"), QString::fromUtf8(k.sUcet)}}),
              0);
    EXPECT_EQ(c.Spravy(), QStringList{QString::fromUtf8(k.sSprava)});
  }
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.obchodni_partneri")).toInt(), 0);
}

// A save puts a pair back into "not checked" when what was checked is gone (no VAT
// number; no Slovak VAT number with an IBAN) and keeps it otherwise; the overview
// shows a row red exactly while one pair is "checked, invalid".
TEST(CIS_ObparForm, CheckStatesAndRedRows) {
  TPartnerClient c;
  struct TPripad {
    const char* sIcdph;
    const char* sIban;
    const char* sPred; // flags and dates set before the save: "N+/A+"
    const char* sPo;   // after the save
    bool bCerveny;     // the row before the save
  } aPripady[] = {
      {"SK2020123456", "SK3112000000198742637541", "N+/N+", "N+/N+", true},
      {"SK2020123456", "SK3112000000198742637541", "A+/A+", "A+/A+", false},
      {"SK2020123456", "SK3112000000198742637541", "N-/N-", "N-/N-", false},
      {"SK2020123456", "SK3112000000198742637541", "A+/N+", "A+/N+", true},
      {"", "SK3112000000198742637541", "N+/A+", "N-/N-", true},
      {"CZ12345678", "SK3112000000198742637541", "A+/A+", "A+/N-", false},
      {"sk2020123456", "SK3112000000198742637541", "A+/A+", "A+/N-", false},
      {"SK2020123456", " ", "A+/N+", "A+/N-", true},
  };
  QList<int> aCisla;
  int i = 0;
  for (const TPripad& k : aPripady) {
    ++i;
    const int n = c.Partner(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Partner %1").arg(i),
                            {{QStringLiteral("icdph"), QString::fromLatin1(k.sIcdph)},
                             {QStringLiteral("iban"), QString::fromLatin1(k.sIban)}});
    ASSERT_GT(n, 0) << c.t.Messages().toStdString();
    const QString sPred = QString::fromLatin1(k.sPred);
    c.Kontroly(n, sPred.left(1), sPred[1] == u'+', sPred.mid(3, 1), sPred[4] == u'+');
    aCisla << n;
  }
  TCIS_ObparPrehlad prehlad;
  prehlad.nTriedaG = 11;
  prehlad.nZlozkaG = 11;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  ASSERT_EQ(prehlad.Hlavicka.RecordCount(), int(std::size(aPripady)));
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(11, p));
  for (int k = 0; k < int(std::size(aPripady)); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(prehlad.StylRiadku(k) == TGridRowStyle::Red, aPripady[k].bCerveny);
    ASSERT_TRUE(p->FRetrieve(aCisla[k]));
    p->Hlavicka.Edit();
    p->Hlavicka.FieldByName(QStringLiteral("telefon")).SetAsString(QStringLiteral("0900 000 00%1").arg(k));
    ASSERT_TRUE(p->FUpdate(true)) << c.t.Messages().toStdString();
    EXPECT_EQ(c.Stav(aCisla[k]), QString::fromLatin1(aPripady[k].sPo));
  }
  // The cleared VAT number's row is no longer red.
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  EXPECT_EQ(prehlad.StylRiadku(4), TGridRowStyle::Default);
  EXPECT_EQ(prehlad.Hlavicka.RowText(0, prehlad.Hlavicka.FieldByName(QStringLiteral("icdph_platne")).Index()),
            QStringLiteral("Nie"));
  EXPECT_EQ(prehlad.Hlavicka.RowText(1, prehlad.Hlavicka.FieldByName(QStringLiteral("icdph_platne")).Index()),
            QStringLiteral("Ano"));
}

// The change history gets one row per watched column that changed, named by its
// caption; check states, references and payment terms are not watched.
TEST(CIS_ObparForm, ChangeHistoryOfWatchedColumns) {
  TPartnerClient c;
  const int n = c.Partner(QStringLiteral("00001"), QStringLiteral("Alfa s.r.o."), {{QStringLiteral("obec"), QStringLiteral("Nitra")}});
  ASSERT_GT(n, 0);
  const QString sHistoria = QStringLiteral(
      "SELECT string_agg(operacia || ':' || atribut || ':' || coalesce(povodna_hodnota, '') || '>' || "
      "coalesce(nova_hodnota, ''), ',' ORDER BY id) FROM ksz.historia_zmien WHERE trieda = 11 AND zaznam = :c "
      "AND operacia = 'U'");
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(11, p));
  ASSERT_TRUE(p->FRetrieve(n));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("obec")).SetAsString(QStringLiteral("Žilina"));
  p->Hlavicka.FieldByName(QStringLiteral("p_psc")).SetAsString(QStringLiteral("01001"));
  p->Hlavicka.FieldByName(QStringLiteral("penurok")).SetAsCurrency(Currency(1));
  p->Hlavicka.FieldByName(QStringLiteral("icdph_platne")).SetAsString(QStringLiteral("A"));
  p->Hlavicka.FieldByName(QStringLiteral("zastupca")).SetAsString(QStringLiteral("Ing. Ján Kováč"));
  ASSERT_TRUE(p->FUpdate(true)) << c.t.Messages().toStdString();
  EXPECT_EQ(c.Owner(sHistoria, {{QStringLiteral("c"), n}}).toString(),
            QStringLiteral("U:Obec:Nitra>Žilina,U:Poštová adresa - PSČ:>01001"));
}

// Leaving the name fills an empty short name with its first 40 characters; leaving
// the ICO tells of another partner with it, never of the partner itself.
TEST(CIS_ObparForm, ShortNameAndDuplicateIco) {
  TPartnerClient c;
  const int nBeta = c.Partner(QStringLiteral("00007"), QStringLiteral("Beta a.s."), {{QStringLiteral("ico"), QStringLiteral("35697270")}});
  ASSERT_GT(nBeta, 0);
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(11, p));
  TCIS_ObparForm& f = Obpar(p);
  ASSERT_TRUE(f.FRetrieve(nBeta));
  f.Hlavicka.Edit();
  f.DBICOExit();
  EXPECT_TRUE(c.Spravy().isEmpty()) << c.t.Messages().toStdString();
  ASSERT_TRUE(f.FCancel(false));
  ASSERT_TRUE(f.FReset(11));
  const QString sDlhy = QStringLiteral("Stavebná a obchodná spoločnosť Horný Kubín, s.r.o.");
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(sDlhy);
  f.DBNazovExit();
  EXPECT_EQ(Pole(f, "sknazov"), sDlhy.left(40).trimmed());
  f.Hlavicka.FieldByName(QStringLiteral("sknazov")).SetAsString(QStringLiteral("Stavebná HK"));
  f.DBNazovExit();
  EXPECT_EQ(Pole(f, "sknazov"), QStringLiteral("Stavebná HK"));

  c.t.prompter.aMessages.clear();
  f.Hlavicka.FieldByName(QStringLiteral("ico")).SetAsString(QStringLiteral("35697270"));
  f.DBICOExit();
  EXPECT_EQ(c.Spravy(), QStringList{QStringLiteral("Číselnik obchodných partnerov už obsahuje záznam pre IČO \"35697270\" "
                                                   "- č. \"00007\", názov \"Beta a.s.\" !")});
  ASSERT_TRUE(f.FUpdate(true)) << c.t.Messages().toStdString(); // a notice only
}

// A copied partner takes every column but the check states, external ID included.
TEST(CIS_ObparForm, CopyStartsUnchecked) {
  TPartnerClient c;
  const int n = c.Partner(QStringLiteral("00001"), QStringLiteral("Alfa"),
                          {{QStringLiteral("icdph"), QStringLiteral("SK2020123456")},
                           {QStringLiteral("iban"), QStringLiteral("SK3112000000198742637541")},
                           {QStringLiteral("obec"), QStringLiteral("Trnava")}});
  ASSERT_GT(n, 0);
  c.t.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET externe_id = 'X-17' WHERE cislo_subjektu = :c"),
                 {{QStringLiteral("c"), n}});
  c.Kontroly(n, QStringLiteral("A"), true, QStringLiteral("N"), true);
  c.t.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N')")); // copies go into an open year
  TCIS_ObparPrehlad prehlad;
  prehlad.nTriedaG = 11;
  prehlad.nZlozkaG = 11;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false));
  prehlad.DevGrid->SelectAll();
  c.t.prompter.Expect(QStringLiteral("Skutočne chcete spustiť kopírovanie záznamov ?"), TAnswer::Yes);
  prehlad.mniKopiaClick();
  const int nKopia = c.Owner(QStringLiteral("SELECT max(cislo_subjektu) FROM ksz.obchodni_partneri")).toInt();
  ASSERT_NE(nKopia, n) << c.t.Messages().toStdString();
  EXPECT_EQ(c.Stav(nKopia), QStringLiteral("N-/N-"));
  for (const char* s : {"icdph", "iban", "obec", "externe_id", "sknazov"})
    EXPECT_EQ(c.Stlpec(nKopia, QString::fromLatin1(s)), c.Stlpec(n, QString::fromLatin1(s))) << s;
}

// Pictures of the form and of the overview with a red row, to look at.
TEST(CIS_ObparOkno, FormAndOverviewPictures) {
  TOverviewWindow w(0);
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(11, p));
  ASSERT_TRUE(p->FReset(11));
  for (const auto& [s, v] : QList<std::pair<const char*, const char*>>{
           {"nazov", "Stavebniny Horák, s.r.o."}, {"sknazov", "Stavebniny Horák"}, {"adresa", "Hlavná 12"},
           {"psc", "01001"}, {"obec", "Žilina"}, {"ico", "35697270"}, {"icdph", "SK2020123456"},
           {"iban", "SK3112000000198742637541"}, {"email", "horak@stavebniny.sk"}})
    p->Hlavicka.FieldByName(QString::fromLatin1(s)).SetAsString(QString::fromUtf8(v));
  p->show();
  p->resize(900, 560);
  EXPECT_TRUE(p->grab().save(QStringLiteral("/tmp/partners24-form.png")));
  ASSERT_TRUE(p->FUpdate(true)) << w.prompter.aMessages.size();
  p->hide();
  w.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET icdph_datum_kontroly = localtimestamp"));
  ASSERT_TRUE(CreateTriedaForm(11, p));
  ASSERT_TRUE(p->FReset(11));
  p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Ďalší partner"));
  p->Hlavicka.FieldByName(QStringLiteral("sknazov")).SetAsString(QStringLiteral("Ďalší"));
  ASSERT_TRUE(p->FUpdate(true));
  w.Open(11);
  ASSERT_EQ(w.Windows().size(), 1);
  w.Windows().first()->resize(1000, 300);
  w.Grid()->Last(); // the first row, checked invalid, shows its red
  EXPECT_TRUE(w.Windows().first()->grab().save(QStringLiteral("/tmp/partners24-overview.png")));
}

// The bank data: an account with its bank fills an empty IBAN; a typed IBAN is kept
// in capitals and without the blanks of its groups; a wrong IBAN or an account
// failing its check refuses the save.
TEST(CIS_ObparForm, BankDataAndIban) {
  TPartnerClient c;
  // The delivered bank 0200.
  const int nBanka = c.Owner(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = '0200'")).toInt();
  ASSERT_GT(nBanka, 0);
  struct TPripad {
    const char *sUcet, *sIban;
    const char* sUlozeny; // the IBAN saved; null: refused
  } aPripady[] = {
      {"19-2000145399", "", "SK2802000000192000145399"},
      {"", "sk3112000000198742637541", "SK3112000000198742637541"},
      {"", "SK31 1200 0000 1987 4263 7541", "SK3112000000198742637541"},
      {"", "SK31 1200 0000 1987 4263 7542", nullptr},
      {"19-2000145390", "", nullptr},
  };
  int i = 0;
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sUcet + std::string(k.sIban));
    c.t.prompter.aMessages.clear();
    const int n = c.Partner(QStringLiteral("%1").arg(++i, 5, 10, QLatin1Char('0')), QStringLiteral("Partner"),
                            {{QStringLiteral("ucet"), QString::fromLatin1(k.sUcet)},
                             {QStringLiteral("kod_banky"), k.sUcet[0] ? nBanka : 0},
                             {QStringLiteral("kod_banky_refer"), k.sUcet[0] ? QStringLiteral("0200") : QString()},
                             {QStringLiteral("iban"), QString::fromLatin1(k.sIban)}});
    if (!k.sUlozeny) {
      EXPECT_EQ(n, 0);
      ASSERT_EQ(c.t.prompter.aMessages.size(), 1);
      EXPECT_EQ(c.t.prompter.aMessages[0].kind, TMsgKind::Warning);
      continue;
    }
    ASSERT_GT(n, 0) << c.t.Messages().toStdString();
    EXPECT_EQ(c.Stlpec(n, QStringLiteral("iban")), QString::fromLatin1(k.sUlozeny));
  }
}

// An IBAN pasted in groups of four goes into the editor whole, up to the 34
// characters an IBAN may have (42 with the blanks), is shown in groups and stored
// as one word.
TEST(CIS_ObparOkno, IbanPastedInGroups) {
  TOverviewWindow w(0);
  struct {
    const char *sVlozeny, *sUlozeny;
  } aPripady[] = {
      {"SK31 1200 0000 1987 4263 7541", "SK3112000000198742637541"},
      {"ZZ12 3456 7890 1234 5678 9012 3456 7890 12", "ZZ12345678901234567890123456789012"}, // unchecked country
  };
  int i = 0;
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sVlozeny);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(11, p));
    ASSERT_TRUE(p->FReset(11));
    p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("0009%1").arg(++i));
    p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Partner s IBAN"));
    p->Hlavicka.FieldByName(QStringLiteral("sknazov")).SetAsString(QStringLiteral("IBAN"));
    p->show();
    auto* pIban = p->findChild<TSYS_DBEdit*>(QStringLiteral("iban"));
    ASSERT_NE(pIban, nullptr);
    pIban->setFocus();
    QApplication::clipboard()->setText(QString::fromLatin1(k.sVlozeny));
    pIban->paste();
    EXPECT_EQ(pIban->text(), QString::fromLatin1(k.sVlozeny));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pIban, &enter);
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("iban")).AsString(), QString::fromLatin1(k.sUlozeny));
    ASSERT_TRUE(p->FUpdate(true)) << w.prompter.aMessages.size();
    EXPECT_EQ(w.owner.Value(QStringLiteral("SELECT iban FROM ksz.obchodni_partneri WHERE cislo_subjektu = :c"),
                            {{QStringLiteral("c"), p->nCislo_subjektu}})
                  .toString(),
              QString::fromLatin1(k.sUlozeny));
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("iban")).DisplayText(), QString::fromLatin1(k.sVlozeny));
    ASSERT_TRUE(p->close());
  }
}
