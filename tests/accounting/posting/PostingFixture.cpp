/*
 * Drives posting from end to end: accounts and records are seeded by SQL, documents are saved
 * through their registered form, the functions run from one overview and the journal is read back
 * as text. The overview is made once and lives as long as the fixture, so each run reloads it and
 * replaces its selection. Documents must therefore be saved before the run that names them. The
 * session's prompter ties the parts together: it answers the run's question and keeps the messages
 * from which the result is taken.
 */
#include "accounting/posting/PostingFixture.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/forms/SYS_DokladForm.h"

#include <gtest/gtest.h>

TPostingFixture::TPostingFixture() {
  // This setting is global, outside the fixture, so it is put to a known value here and again in
  // the destructor; a value left by one test would otherwise reach the next in the same process.
  SYS_Global->sUctMes = QStringLiteral("0");
  SYS_Global->SetCurDate(QDate(2026, 3, 10));
  // A row already there for 2026 stays as it is, so the values given here hold only when the year
  // had none.
  session.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0') "
                                    "ON CONFLICT (rok) DO NOTHING"));
  // The overview is created by its class name, so that class must be registered in the test
  // program. Class and folder are set here, before the first retrieve in Spusti.
  prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_InternePrehlad"));
  prehlad->nTriedaG = 23;
  prehlad->nZlozkaG = nZlozka;
}

TPostingFixture::~TPostingFixture() { SYS_Global->sUctMes = QStringLiteral("0"); }

// The code serves as the name too, and RETURNING hands back the number the database gave the new
// record.
int TPostingFixture::Zaznam(int nZl, const QString& sRefer) {
  return session.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, 2026, :refer, :refer, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZl}, {QStringLiteral("refer"), sRefer}})
      .toInt();
}

int TPostingFixture::Ucet(const QString& sRefer, const QStringList& aFlags, int nOd, int nDo) {
  const int nCislo = session.Ucet(sRefer, nOd, nDo);
  // A column name cannot be a bound parameter, so it is put into the statement's text; each flag
  // must be a column of ksz.uctovny_rozvrh. Flags not named keep what session.Ucet left in them.
  for (const QString& s : aFlags)
    session.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET %1 = 'A' WHERE cislo_subjektu = :c").arg(s),
                       {{QStringLiteral("c"), nCislo}});
  return nCislo;
}

int TPostingFixture::UcetSoVsetkymi(const QString& sRefer) {
  return Ucet(sRefer, {QStringLiteral("p_utvar"), QStringLiteral("p_okruh"), QStringLiteral("p_partner"),
                       QStringLiteral("p_parznak"), QStringLiteral("p_pracovnik"), QStringLiteral("p_stroj"),
                       QStringLiteral("p_skpmat")});
}

int TPostingFixture::Doklad(const QString& sRefer, const QDate& dDatum, const QList<TLine>& aRiadky) {
  std::unique_ptr<TSYS_SubjektForm> p;
  if (!CreateTriedaForm(23, p) || !p->FReset(nZlozka))
    return 0;
  // The cast is to a reference, so a form of class 23 that is no document form throws
  // std::bad_cast instead of giving the 0 of a refused document.
  auto& f = dynamic_cast<TSYS_DokladForm&>(*p);
  f.Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(sRefer);
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Interný doklad ") + sRefer);
  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(dDatum);
  for (const TLine& l : aRiadky) {
    if (!f.FResetPolozka())
      return 0;
    TSYS_DataSet& q = f.Polozka;
    q.FieldByName(QStringLiteral("suma")).SetAsCurrency(l.nSuma);
    const std::pair<const char*, int> aId[] = {{"md_ucet", l.nMDUcet},       {"dal_ucet", l.nDALUcet},
                                               {"md_utvar", l.nMDUtvar},     {"md_partner", l.nMDPartner},
                                               {"dal_utvar", l.nDALUtvar}, {"dal_partner", l.nDALPartner}};
    // Numbers left at 0 are written as 0, not skipped.
    for (const auto& [s, n] : aId)
      q.FieldByName(QLatin1String(s)).SetAsInteger(n);
    q.FieldByName(QStringLiteral("md_parznak")).SetAsString(l.sMDParznak);
    q.Post();
  }
  // FUpdate runs once, after all lines are entered, and also when aRiadky is empty. The number is
  // read only after it succeeds; a caller cannot tell from 0 which step refused.
  return f.FUpdate(true) ? f.nCislo_subjektu : 0;
}

QString TPostingFixture::Spusti(int nFunkcia, const QStringList& aRefers, const QString& sMeno) {
  // EXPECT_TRUE records a failed retrieve but does not stop, so the run still goes on with the
  // rows the overview holds.
  EXPECT_TRUE(prehlad->FRetrieve(QString(), false));
  TSYS_DataSet& h = prehlad->Hlavicka;
  const int nRefer = h.FieldByName(QStringLiteral("refer")).Index();
  prehlad->DevGrid->ClearSelection();
  // Codes are compared whole, and one that matches no row is passed over silently, so a misspelt
  // code leaves its document out of the run.
  prehlad->DevGrid->SelectWhere([&](int nRow) { return aRefers.contains(h.RowText(nRow, nRefer)); });
  const int nPred = int(session.prompter.aMessages.size());
  // Any number other than nUctuj and nHromadne falls through to Stornovanie. A function of another
  // class needs sMeno: 9102 without it would run under the name Stornovanie.
  const QString sNazov = !sMeno.isEmpty()          ? sMeno
                         : nFunkcia == nUctuj      ? QStringLiteral("Rozúčtovanie")
                         : nFunkcia == nHromadne ? QStringLiteral("Hromadné rozúčtovanie")
                                                 : QStringLiteral("Stornovanie");
  // The run's own question is always answered Yes.
  session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
  prehlad->mniFunkciaClick(nFunkcia, sNazov);
  // Only a message added since nPred was taken counts. With 4 before and 6 after, the sixth is
  // returned; with 4 after, the result is empty instead of an older message.
  return session.prompter.aMessages.size() > nPred ? session.prompter.aMessages.last().sText : QString();
}

QStringList TPostingFixture::Dennik(int nDoklad) {
  // The LEFT JOINs keep a journal line that lacks an account on one side; inner joins would drop
  // it from the result. The join to s serves only the ordering.
  const TSYS_Result r = session.owner.Exec(
      QStringLiteral("SELECT md.refer, dal.refer, d.suma, d.prv_riadok, d.typ_riadku, d.mesiac FROM ksz.dennik d "
                     "JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                     "LEFT JOIN ksz.subjekty md ON md.cislo_subjektu = d.md_ucet "
                     "LEFT JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet "
                     "WHERE d.prv_doklad = :d ORDER BY s.refer"),
      {{QStringLiteral("d"), nDoklad}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << QStringList{r.AsString(i, 0), r.AsString(i, 1), CurrToStrDot(r.AsCurrency(i, 2), 2),
                     r.AsString(i, 3),  r.AsString(i, 4), r.AsString(i, 5)}
             .join(QLatin1Char('|'));
  return a;
}

QString TPostingFixture::Stav(int nDoklad) {
  // Reads the table itself, so it shows the stored state and not the row the overview loaded
  // before the run.
  return session.owner
      .Value(QStringLiteral("SELECT stav FROM ksz.interne_doklady_hlavicka WHERE cislo_subjektu = :d"),
             {{QStringLiteral("d"), nDoklad}})
      .toString();
}

// last() must not be called on an empty list, hence the test; no log shown gives an empty result.
QStringList TPostingFixture::Log() const { return log.aLogs.isEmpty() ? QStringList() : log.aLogs.last(); }
