/*
 * Prepares a VAT payer's data with direct SQL as the database owner, while the documents
 * themselves are made and posted by the application's own forms and overviews. The constructor
 * keeps the record numbers of the accounts, codes, template, desk and partner in members, and
 * later methods fall back on them. Doklad starts a document through NovyDoklad, adds and saves its
 * lines, and returns the number that Uctuj then posts and Dennik looks up in the journal. One
 * form, held in pForm, is shared by these steps, so starting a new document discards the previous
 * form.
 */
#include "vat/VatClient.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <gtest/gtest.h>

namespace {
// The test's own cash catalogue: cash documents' class, as the cash module will
// bring it, in a folder of the test range.
constexpr int nZlozkaPokladne = 9350;
} // namespace

// The order follows the references: the VAT account before the two codes booked on it, the cost
// account before the template's line, the cash account before the desk. The members start at 0, so
// a step moved ahead of its account would silently store 0.
TVatClient::TVatClient() {
  SYS_Global->sUctMes = QStringLiteral("0");
  // A fixed working date makes results independent of the day of the run; it lies in 2026, the
  // default year of Zaznam.
  SYS_Global->SetCurDate(QDate(2026, 5, 14));
  // An existing closing row is kept as it is, whereas the parameters below are overwritten on
  // conflict, so both years end with the same payer flag, period and coefficient.
  for (int nRok : {2025, 2026})
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (:rok, 'N', 'A', '0') "
                                "ON CONFLICT (rok) DO NOTHING"),
                 {{QStringLiteral("rok"), nRok}});
  // 2025 is the client's first year, so that 2026 knows closed periods.
  for (int nRok : {2025, 2026})
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, koeficient) "
                                "VALUES (:rok, 'A', '006', 0.5) ON CONFLICT (rok) DO UPDATE SET mesacny_platca = 'A', "
                                "danove_obdobie = '006', koeficient = 0.5"),
                 {{QStringLiteral("rok"), nRok}});
  nUcetDPH = Ucet(QStringLiteral("343020"));
  nUcetNaklady = Ucet(QStringLiteral("518001"));
  nUcetPokladne = Ucet(QStringLiteral("211001"));
  nKodVst = KodDPH(QStringLiteral("920"), "VST", nUcetDPH);
  nKodVys = KodDPH(QStringLiteral("921"), "VYS", nUcetDPH);
  nKontacia = Zaznam(18, QStringLiteral("K518"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_hlavicka (cislo_subjektu) VALUES (:k)"),
               {{QStringLiteral("k"), nKontacia}});
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kontacia_polozka (cislo_subjektu, riadok, suma, ucet) VALUES (:k, 1, 0, :u)"),
               {{QStringLiteral("k"), nKontacia}, {QStringLiteral("u"), nUcetNaklady}});
  nPokladna = Zaznam(21, QStringLiteral("POK1"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladne (cislo_subjektu, ucet) VALUES (:p, :u)"),
               {{QStringLiteral("p"), nPokladna}, {QStringLiteral("u"), nUcetPokladne}});
  nPartner = Zaznam(11, QStringLiteral("P0001"));
}

// The database assigns the number and RETURNING hands it back; callers use it as the key of their
// detail rows. The code doubles as the name, since :refer stands in both places. Nothing looks for
// an existing record first.
int TVatClient::Zaznam(int nZlozka, const QString& sRefer, int nRok) {
  return s.owner
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, "
                            "zmenil) VALUES (:zlozka, :rok, :refer, :refer, localtimestamp, localtimestamp, 0, 0) "
                            "RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), nRok}, {QStringLiteral("refer"), sRefer}})
      .toInt();
}

// Accounts are asked for in 2025, the first year set up, not in Zaznam's default 2026.
int TVatClient::Ucet(const QString& sRefer) { return s.Ucet(sRefer, 2025); }

// The rate line is valid from 1 January 2025, so it covers documents dated in either year of the
// fixture.
int TVatClient::KodDPH(const QString& sRefer, const char* sStrana, int nUcet) {
  const int n = Zaznam(26, sRefer);
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_hlavicka (cislo_subjektu, strana) VALUES (:c, :s)"),
               {{QStringLiteral("c"), n}, {QStringLiteral("s"), QString::fromLatin1(sStrana)}});
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.kody_dph_polozka (cislo_subjektu, riadok, platnost_od, sadzba, ucet) "
                              "VALUES (:c, 1, '2025-01-01', 20, :u)"),
               {{QStringLiteral("c"), n}, {QStringLiteral("u"), nUcet}});
  return n;
}

int TVatClient::PokladnicnyDoklad() {
  s.AsOwner(QStringLiteral(
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, tabulka_hlavicka, podla_obdobia) "
      "VALUES (21, 'Pokladničné doklady', 'D', 'ksz.pokladnicne_doklady_hlavicka', 'A') ON CONFLICT DO NOTHING; "
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9350, 'Pokladňa', 21, '', 'N', 'N', 'A') ON CONFLICT DO NOTHING;"));
  // The folder has to exist before its record. Its number stands both in the SQL above and in
  // nZlozkaPokladne, and the two must change together.
  const int n = Zaznam(nZlozkaPokladne, QStringLiteral("PV0001"));
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.pokladnicne_doklady_hlavicka (cislo_subjektu, typ, datum, pokladna) "
                              "VALUES (:c, 'V', '2026-05-14', :p)"),
               {{QStringLiteral("c"), n}, {QStringLiteral("p"), nPokladna}});
  return n;
}

// There is no WHERE, so the rows of 2025 and 2026 change alike; "A" with "006" restores the
// constructor's state.
void TVatClient::Obdobie(const char* sMesacny, const char* sOtvorene) {
  s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = :m, danove_obdobie = :o"),
               {{QStringLiteral("m"), QString::fromLatin1(sMesacny)}, {QStringLiteral("o"), QString::fromLatin1(sOtvorene)}});
}

bool TVatClient::NovyDoklad(bool bVstup, const QDate& dDatum, int nSuvDoklad) {
  // References obtained from Form() for an earlier document dangle after this line.
  pForm.reset();
  // FReset runs only if the form was created, because || stops at the first refusal.
  if (!CreateTriedaForm(bVstup ? nTriedaVst : nTriedaVys, pForm) || !pForm->FReset(bVstup ? nZlozkaVst : nZlozkaVys))
    return false;
  auto& f = Form();
  f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Samozdanenie"));
  f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(dDatum);
  f.Hlavicka.FieldByName(QStringLiteral("partner")).SetAsInteger(nPartner);
  f.Hlavicka.FieldByName(QStringLiteral("parznak")).SetAsString(QStringLiteral("2026005"));
  f.Hlavicka.FieldByName(QStringLiteral("suv_doklad")).SetAsInteger(nSuvDoklad);
  return true;
}

// Lines are saved one at a time: when the third is refused the result is 0, although the saves of
// the first two have already run.
int TVatClient::Doklad(bool bVstup, const QDate& dDatum, const QList<TRiadok>& aRiadky, int nSuvDoklad) {
  if (!NovyDoklad(bVstup, dDatum, nSuvDoklad))
    return 0;
  auto& f = Form();
  for (const TRiadok& r : aRiadky) {
    if (!f.FResetPolozka())
      return 0;
    TSYS_DataSet& p = f.Polozka;
    // Only a negative value selects the default, so 0 can reach the form as "no code" and a
    // positive number can name another code.
    p.FieldByName(QStringLiteral("sadzba")).SetAsInteger(r.nSadzba < 0 ? (bVstup ? nKodVst : nKodVys) : r.nSadzba);
    p.FieldByName(QStringLiteral("odsek")).SetAsString(bVstup ? r.sOdsek : QString());
    p.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(QString::fromLatin1(r.sSuma)));
    p.FieldByName(QStringLiteral("kontacia")).SetAsInteger(r.nKontacia < 0 ? nKontacia : r.nKontacia);
    // A line's VAT record is written by the save of that line.
    if (!f.FUpdate(true))
      return 0;
  }
  // With lines, the loop has already saved everything; only an empty list still needs its save
  // here, and a refusal of it gives 0.
  return aRiadky.isEmpty() && !f.FUpdate(true) ? 0 : f.nCislo_subjektu;
}

// Needs a form made by NovyDoklad; one of another type throws std::bad_cast.
TSYS_DokladForm& TVatClient::Form() { return dynamic_cast<TSYS_DokladForm&>(*pForm); }

QStringList TVatClient::Uctuj(bool bVstup, int nDoklad) {
  auto prehlad =
      TSYS_PrehladRegistry::Instance().Create(bVstup ? QStringLiteral("TUCT_VstDanPrehlad") : QStringLiteral("TUCT_VysDanPrehlad"));
  prehlad->nTriedaG = bVstup ? nTriedaVst : nTriedaVys;
  prehlad->nZlozkaG = bVstup ? nZlozkaVst : nZlozkaVys;
  EXPECT_TRUE(prehlad->FRetrieve(QString(), false));
  TSYS_DataSet& h = prehlad->Hlavicka;
  const int nStlpec = h.FieldByName(QStringLiteral("cislo_subjektu")).Index();
  prehlad->DevGrid->ClearSelection();
  // Exactly the rows showing this number are selected, so the bulk function does not take other
  // documents along.
  prehlad->DevGrid->SelectWhere([&](int nRow) { return h.RowText(nRow, nStlpec) == QString::number(nDoklad); });
  // The answer is queued before the click, because the question comes up while the click is being
  // handled.
  s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
  // Without this count, a run that logs nothing would return the log of an earlier posting: 2 logs
  // before and 2 after give an empty list.
  const int nPred = int(log.aLogs.size());
  // In bulk: the single posting shows its lines in a dialog first.
  prehlad->mniFunkciaClick(bVstup ? 361 : 364, QStringLiteral("Hromadné rozúčtovanie"));
  return log.aLogs.size() > nPred ? log.aLogs.last() : QStringList();
}

// The left joins keep a journal line that has an account on one side only, and the order by source
// line lets a test compare the whole list.
QStringList TVatClient::Dennik(int nDoklad) {
  const TSYS_Result r = s.owner.Exec(
      QStringLiteral("SELECT md.refer, dal.refer, d.suma FROM ksz.dennik d "
                     "LEFT JOIN ksz.subjekty md ON md.cislo_subjektu = d.md_ucet "
                     "LEFT JOIN ksz.subjekty dal ON dal.cislo_subjektu = d.dal_ucet "
                     "WHERE d.prv_doklad = :d ORDER BY d.prv_riadok"),
      {{QStringLiteral("d"), nDoklad}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << QStringList{r.AsString(i, 0), r.AsString(i, 1), CurrToStrDot(r.AsCurrency(i, 2), 2)}.join(QLatin1Char('|'));
  return a;
}

QString TVatClient::Text(const QString& sSql, int nDoklad) {
  return s.owner.Value(sSql, {{QStringLiteral("d"), nDoklad}}).toString();
}
