#include "accounting/documents/UCT_DokladUctZaznam.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_KatalogTabulky.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/datasets/SYS_Query.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <algorithm>

namespace {

constexpr int nTriedaDPH = 26;
constexpr int nZlozkaDPH = 25;
constexpr int nTriedaUhrad = 33;
constexpr int nZlozkaUhrad = 32;
constexpr int nTriedaBanky = 22;
constexpr int nTriedaMimoInk = 42;
constexpr int nTriedaMimoPlat = 43;

const QString sChybaDPH = QStringLiteral("Chyba pri aktualizácií daňového obdobia !");
const QString sChybaKurzu = QStringLiteral("Doplnenie kurzu ECB nebolo úspešné !");

// The rate of a currency for a date, asked for when missing; the save stops without it.
void Kurz(int nMena, const QDate& dDatum, Currency& nKurz, Currency& nPocet) {
  if (!GetKurz(nMena, dDatum, nKurz, nPocet, false))
    throw EKolmar(sChybaKurzu);
}

// The record of a line in a records table (ksz.suma_dph, ksz.uhrady); 0 for none.
// A writer locks the document first: FOR UPDATE finds no row to lock while the line
// has no record yet, so two saves of one line would both insert one. The lock is the
// document's line lock, which its save takes anyway.
int ZaznamRiadku(const QString& sTabulka, int nDoklad, int nRiadok, bool bZamkni) {
  if (bZamkni)
    SYS_ConnectionForm->SQLConnect.AdvisoryLock(TLockKind::Riadky, nDoklad);
  auto q = CreateQuery();
  q->SQL = QStringList{QStringLiteral("SELECT cislo_subjektu FROM ") + sTabulka +
                       QStringLiteral(" WHERE prv_doklad = :doklad AND prv_riadok = :riadok") +
                       (bZamkni ? QStringLiteral(" FOR UPDATE") : QString())};
  q->SetParam(QStringLiteral("doklad"), nDoklad);
  q->SetParam(QStringLiteral("riadok"), nRiadok);
  q->Open();
  return q->IsEmpty() ? 0 : q->FieldByName(QStringLiteral("cislo_subjektu")).AsInteger();
}

} // namespace

TUCT_DokladUctZaznam::TUCT_DokladUctZaznam() = default;
TUCT_DokladUctZaznam::~TUCT_DokladUctZaznam() = default;

std::optional<TUCT_DokladUctZaznam::TPlatenyDoklad> TUCT_DokladUctZaznam::PlatenyDoklad(int nDoklad) {
  const int nTrieda = GetTriedaSubjektu(nDoklad);
  if (nTrieda == 0)
    return std::nullopt; // reported
  try {
    // The table is the class's from the catalogue, never typed text; a document
    // without a type (only invoices have one) is of none.
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const QString sTabulka = TabulkaTriedy(nTrieda, "tabulka_hlavicka");
    const bool bTyp = TSYS_KatalogTabulky::Nacitaj(c, sTabulka).Stlpec(QStringLiteral("typ")) != nullptr;
    const TSYS_Result r = c.Exec(
        QStringLiteral("SELECT h.mena, (SELECT m.refer FROM ksz.subjekty m WHERE m.cislo_subjektu = h.mena), h.kurz, "
                       "h.pocet_meny, coalesce(h.neuhr_suma, 0), coalesce(h.neuhr_suma_cm, 0), %2, h.parznak, "
                       "h.partner, s.nazov FROM %1 h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                       "WHERE h.cislo_subjektu = :doklad")
            .arg(sTabulka, bTyp ? QStringLiteral("h.typ") : QStringLiteral("NULL")),
        {{QStringLiteral("doklad"), nDoklad}});
    if (r.RowCount() == 0) {
      SYS_Error->SetFail(QStringLiteral("Chyba - počet načítaných záznamov je 0 (trieda %1) !").arg(nTrieda));
      return std::nullopt;
    }
    TPlatenyDoklad d;
    d.nCislo = nDoklad;
    d.nMena = int(r.AsInteger(0, 0));
    d.sMena = r.AsString(0, 1);
    d.nKurz = r.AsCurrency(0, 2);
    d.nPocetMeny = r.AsCurrency(0, 3);
    d.nNeuhr = r.AsCurrency(0, 4);
    d.nNeuhrCM = r.AsCurrency(0, 5);
    d.sTyp = r.AsString(0, 6);
    d.sParznak = r.AsString(0, 7);
    d.nPartner = int(r.AsInteger(0, 8));
    d.sNazov = r.AsString(0, 9);
    return d;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní záznamu pre subjekt %1 !").arg(nDoklad),
                                ExceptionText(std::current_exception())));
    return std::nullopt;
  }
}

QString TUCT_DokladUctZaznam::KodMeny(int nMena) const {
  // A document kept in the main currency alone has no currency field of its own.
  const TSYS_Field* pMena = Hlavicka.FindField(QStringLiteral("MENA"));
  if (pMena && nMena == pMena->AsInteger())
    return ReferOdkazu(Hlavicka, QStringLiteral("MENA"));
  // A currency's code does not change while the record lives: read once per currency.
  if (nMena != nKodMenyCislo || sKodMeny.isEmpty()) {
    sKodMeny = GetReferSubjektu(nMena);
    nKodMenyCislo = nMena;
  }
  return sKodMeny;
}

bool TUCT_DokladUctZaznam::HlavnaMena(int nMena) const { return KodMeny(nMena) == SYS_Global->GetHlavnaMena(); }

TSYS_Zaznam& TUCT_DokladUctZaznam::ZaznamTriedy(int nTrieda) {
  std::unique_ptr<TSYS_Zaznam>& p = mZaznamy[nTrieda];
  if (!p) {
    p = CreateTriedaZaznam(nTrieda);
    p->bCisloPriUlozeni = true;
    p->bBezVerzie = true;
  }
  return *p;
}

// A bank statement's line may carry a rate of its own (DATUM_KURZU_O).
bool TUCT_DokladUctZaznam::JeBankovyVypis() const { return nCislo_triedy == nTriedaBanky; }

bool TUCT_DokladUctZaznam::RamecAfterReset() {
  Pole("STAV").SetAsString(QStringLiteral("Z"));
  return true;
}

bool TUCT_DokladUctZaznam::RamecBeforeResetPolozka() {
  if (!StrazRiadkov(QStringLiteral("nahrávanie riadkov nie je povolené !")))
    return false;
  if (!dphRiadkov)
    return true;
  const TSYS_Field& datum = Hlavicka.FieldByName(dphRiadkov->sDatum);
  const QString sPovinny = Popis.Vlastnosti(dphRiadkov->sDatum).sPovinny;
  if (datum.IsNull())
    return Odmietni(sPovinny.isEmpty() ? QStringLiteral("Dátum je povinný údaj !") : sPovinny, dphRiadkov->sDatum);
  if (bVizualny && JeMimoRoka(datum.AsDate()))
    return Odmietni(QStringLiteral("Dátum je mimo účtovného roka !"), dphRiadkov->sDatum);
  return true;
}

bool TUCT_DokladUctZaznam::RamecBeforeDeletePolozka() { return StrazRiadkov(QStringLiteral("vymazanie nie je povolené !")); }

std::optional<QVariantList> TUCT_DokladUctZaznam::JedinyNovyRiadok(const QStringList& aPolia) const {
  if ((sMode != QLatin1String("U") && !NovyDoklad()) || !Polozka.Active())
    return std::nullopt;
  const std::vector<TSYS_DataSet::TPendingChange> aZmeny =
      Polozka.PendingChanges(QStringList{QStringLiteral("RIADOK"), QStringLiteral("SADZBA")} + aPolia);
  if (aZmeny.size() != 1 || !aZmeny[0].aStored.isEmpty() || aZmeny[0].aPosted.isEmpty())
    return std::nullopt;
  const QVariantList& a = aZmeny[0].aPosted;
  if (a[1].toInt() != 0 &&
      (!zapisaneDPH || zapisaneDPH->nDoklad != nCislo_subjektu || zapisaneDPH->nRiadok != a[0].toInt()))
    return std::nullopt;
  return a;
}

void TUCT_DokladUctZaznam::PosunSumu(const QString& sPole, const Currency& n) {
  TSYS_Field& f = Hlavicka.FieldByName(sPole);
  // A document the save writes first had no line.
  f.SetAsCurrency((NovyDoklad() ? Currency() : SumaPola(f.OldValue())) + n);
}

// The line just saved is in the records already. The header's VAT and the first
// record's date, which tells whether the records follow the header's date, come in
// one read, under the lock of every record that moving their date takes. A save of
// one new line moves the stored VAT by its record's and reads and locks the first
// record alone: moving the dates locks the others as it writes them.
bool TUCT_DokladUctZaznam::RamecBeforeUpdate() {
  if (!dphRiadkov)
    return true;
  QDate dPrvy;
  try {
    if (const std::optional<QVariantList> riadok = JedinyNovyRiadok()) {
      PosunSumu(dphRiadkov->sSuma, (*riadok)[1].toInt() != 0 ? zapisaneDPH->nDPH : Currency());
      dPrvy = PrvyZaznamDPH(nCislo_subjektu, true);
    } else {
      const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
          QStringLiteral("SELECT coalesce(sum(z.dph), 0), (array_agg(z.datum ORDER BY z.cislo_subjektu))[1] FROM "
                         "(SELECT cislo_subjektu, datum, dph FROM ksz.suma_dph WHERE prv_doklad = :doklad FOR UPDATE) z"),
          {{QStringLiteral("doklad"), nCislo_subjektu}});
      Hlavicka.FieldByName(dphRiadkov->sSuma).SetAsCurrency(r.AsCurrency(0, 0));
      dPrvy = r.IsNull(0, 1) ? QDate() : r.Value(0, 1).toDate();
    }
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri prepočte stavu dokladu !"), ExceptionText(std::current_exception())));
    return false;
  }
  const QDate dDatum = Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate();
  if (!KontrolaRokaDPH(dDatum, true))
    return false;
  return SYS_ConnectionForm->RunInTransaction(sChybaDPH, [&] { PresunZaznamovDPH(nCislo_subjektu, dPrvy, dDatum); });
}

int TUCT_DokladUctZaznam::CislovaneZapisy() const {
  const QVariantList a = UkladaneHodnoty(QStringLiteral("SADZBA"));
  return int(std::count_if(a.begin(), a.end(), [](const QVariant& v) { return v.toInt() != 0; }));
}

bool TUCT_DokladUctZaznam::RamecBeforeUpdatePolozka() {
  // The line's VAT record is the one its own save writes, if any.
  zapisaneDPH.reset();
  if (!dphRiadkov)
    return true;
  const QDate dDatum = Hlavicka.FieldByName(dphRiadkov->sDatum).AsDate();
  const QString sOdsek = dphRiadkov->sOdsek.isEmpty() ? QString() : Polozka.FieldByName(dphRiadkov->sOdsek).AsString();
  return SaveSumaDPHObdobia(
      {.sZnamienko = dphRiadkov->sZnamienko, .sOdsek = sOdsek, .dDatumDPH = dDatum, .dDatumKurzu = dDatum});
}

bool TUCT_DokladUctZaznam::RamecBeforeDeletePolozkaInTrans() {
  return !dphRiadkov || DeleteSumaDPH(nCislo_subjektu, Polozka.FieldByName(QStringLiteral("riadok")).AsInteger());
}

bool TUCT_DokladUctZaznam::RamecAfterDeletePolozka() { return !dphRiadkov || PrepocetDPHRiadkov(); }

bool TUCT_DokladUctZaznam::PrepocetDPHRiadkov() {
  return PrepocetSumDPH(nCislo_subjektu, {{dphRiadkov->sSuma, QStringLiteral("dph")}});
}

bool TUCT_DokladUctZaznam::GetObdobieDPH(QString& sMesiac, QString& sRok, bool& bOpravneObd, const QDate& dDatum) {
  try {
    sRok = QString::number(dDatum.year());
    const int nOtvorene = StrToIntDef(SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie, sRok).trimmed(), 0);
    const bool bMesacny = SYS_Global->GetLokalVar(SYS_Global->srMesacnyPlatca, sRok) == QLatin1String("A");
    if (bMesacny) {
      sMesiac = PadLeft(QString::number(dDatum.month()), 3, QStringLiteral("0"));
      bOpravneObd = dDatum.month() < nOtvorene;
    } else {
      sMesiac = GetKodObdobiaDPH(dDatum.month());
      bOpravneObd = sMesiac.left(1) < QString::number(nOtvorene).left(1);
    }
    // The first year knows no corrective periods.
    if (bOpravneObd && JeRokPocStavu())
      bOpravneObd = false;
    return !SYS_Error->Failed();
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri nastavení daňového obdobia !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_DokladUctZaznam::UpdateObdobieDPH(int nDoklad, const QDate& dDatum, bool bJedinyNovyRiadok) {
  if (!KontrolaRokaDPH(dDatum, true))
    return false;
  return SYS_ConnectionForm->RunInTransaction(sChybaDPH, [&] {
    // The document's first VAT record, locked, tells whether they move: every save
    // dates them all alike. Its register row, which the save has locked already,
    // keeps other saves of the document away, so that the move locks the others as it
    // writes them; a line of a long document reads one record, not all of them.
    PresunZaznamovDPH(nDoklad, PrvyZaznamDPH(nDoklad, bJedinyNovyRiadok), dDatum);
  });
}

// A save of one new line takes the first record's date its closed-period check read
// in the transaction: the line's own record, numbered since, comes after it, and the
// others are as they were. A document that had none then has the line's record now.
QDate TUCT_DokladUctZaznam::PrvyZaznamDPH(int nDoklad, bool bJedinyNovyRiadok) {
  if (bJedinyNovyRiadok)
    if (const std::optional<QDate> d = PrvyZaznamDPHTransakcie(nDoklad); d && d->isValid())
      return *d;
  const QVariant v = SYS_ConnectionForm->SQLConnect.Value(
      QStringLiteral("SELECT datum FROM ksz.suma_dph WHERE prv_doklad = :doklad ORDER BY cislo_subjektu LIMIT 1 "
                     "FOR UPDATE"),
      {{QStringLiteral("doklad"), nDoklad}});
  return v.isValid() && !v.isNull() ? v.toDate() : QDate();
}

void TUCT_DokladUctZaznam::PresunZaznamovDPH(int nDoklad, const QDate& dPrvy, const QDate& dDatum) {
  if (!dPrvy.isValid() || dPrvy == dDatum)
    return;
  QString sMesiac, sRok;
  bool bOpr = false;
  if (!GetObdobieDPH(sMesiac, sRok, bOpr, dDatum))
    throw EAbort();
  // Every VAT record of the document moves in one statement.
  auto u = CreateQuery();
  u->SQL = QStringList{QStringLiteral("UPDATE ksz.suma_dph SET datum = :datum, dph_mesiac = :mesiac, dph_rok = :rok, "
                                      "opravne = :opravne WHERE prv_doklad = :doklad")};
  u->SetParam(QStringLiteral("datum"), dDatum);
  u->SetParam(QStringLiteral("mesiac"), sMesiac);
  u->SetParam(QStringLiteral("rok"), sRok.toInt());
  u->SetParam(QStringLiteral("opravne"), bOpr ? QStringLiteral("A") : QStringLiteral("N"));
  u->SetParam(QStringLiteral("doklad"), nDoklad);
  u->ExecSQL();
  PresunutyZaznamDPH(nDoklad, dDatum);
}

bool TUCT_DokladUctZaznam::SaveSumaDPH(const TSumaDPHRiadku& r) {
  zapisaneDPH.reset();
  try {
    TSYS_Zaznam& zDPH = ZaznamTriedy(nTriedaDPH);
    Currency nSumaCM = Polozka.FieldByName("SUMA_R_CM").AsCurrency();
    const Currency nSumaTM = Polozka.FieldByName("SUMA_R").AsCurrency();
    const int nSadzba = Polozka.FieldByName("SADZBA").AsInteger();
    const int nMena = Hlavicka.FieldByName(QStringLiteral("MENA")).AsInteger();
    QDate dKurz = r.dDatumDPH;
    Currency nKurz, nPocet;
    // Of the drawn advance: the rest undrawn, in its currency and in the main one.
    Currency nZvysokCM, nZvysokTM;
    if (r.bCerpanie) {
      auto z = CreateQuery();
      z->SQL = QStringList{QStringLiteral("SELECT suma, suma_cerp, suma_cm, suma_cerp_cm, kurz, pocet_meny, d_vystav "
                                          "FROM ksz.zalohy WHERE cislo_subjektu = :zaloha")};
      z->SetParam(QStringLiteral("zaloha"), Polozka.FieldByName("ZALOHA").AsInteger());
      z->Open();
      if (z->IsEmpty())
        throw EKolmar(QStringLiteral("Záloha čerpaná riadkom neexistuje !"));
      const auto zal = [&z](const char* s) { return z->FieldByName(s).AsCurrency(); };
      nKurz = zal("kurz");
      nPocet = zal("pocet_meny");
      nZvysokCM = zal("suma_cm") - zal("suma_cerp_cm");
      nZvysokTM = zal("suma") - zal("suma_cerp");
      dKurz = z->FieldByName(QStringLiteral("d_vystav")).AsDate();
    }
    const QString sMena = KodMeny(nMena);
    const bool bCudzia = sMena != SYS_Global->GetHlavnaMena();
    if (!r.bCerpanie) {
      nKurz = Hlavicka.FieldByName(QStringLiteral("KURZ")).AsCurrency();
      nPocet = Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).AsCurrency();
      // A line of a statement takes the rate of its own date; the main currency's is 1 for 1.
      Currency nKurzRiadku, nPocetRiadku;
      if (JeBankovyVypis() && !bCudzia) {
        nKurz = nPocet = Currency(1);
      } else if (JeBankovyVypis() &&
                 GetKurz(nMena, Polozka.FieldByName("DATUM_KURZU_O").AsDate(), nKurzRiadku, nPocetRiadku, true)) {
        nKurz = nKurzRiadku;
        nPocet = nPocetRiadku;
      }
      dKurz = r.dDatumKurzu;
    }
    TUCT_DokladUctPohlad* pDialogy = Dialogy();
    const bool bRucne = pDialogy && pDialogy->JeRucneDPH();
    using TSumy = TUCT_DokladUctPohlad::TSumy;
    // The user's split of the line in the shown form's dialog.
    const auto rucne = [&](int nSadzbaDialogu, const QString& sOdsek, const QDate& dDatum, bool bCerpanie,
                           const TSumy& cm, const TSumy& tm) {
      TUCT_DokladUctPohlad::TRucneDPH d;
      d.nSadzba = nSadzbaDialogu;
      d.sOdsek = sOdsek;
      d.dDatum = dDatum;
      d.sMena = sMena;
      d.bCudzia = bCudzia;
      d.bCerpanie = bCerpanie;
      d.cm = cm;
      d.tm = tm;
      pDialogy->FRucneDPH(d);
      return d;
    };
    const auto prepocet = [&](const Currency& c) { return PrepocetNaHlavnuMenu(c, nKurz, nPocet); };

    Currency celkomTM;
    if (bCudzia) {
      celkomTM = prepocet(nSumaCM);
      // A cancelled conversion stops the save, as the payment's dialog does.
      if (JeBankovyVypis() && nSadzba == 0 && pDialogy &&
          !pDialogy->FPrepocet(sMena, nSumaCM, nKurz, nPocet, celkomTM, 0, true))
        throw EAbort();
    } else {
      celkomTM = nSumaTM;
    }

    // Every save of the line replaces its record. A document this save writes first
    // has none yet, and nobody else sees its number before the commit; nor has a line
    // the save adds.
    if (const int nStary = NovyDoklad() || NovyRiadok()
                               ? 0
                               : ZaznamRiadku(QStringLiteral("ksz.suma_dph"), Polozka.FieldByName("CISLO_SUBJEKTU").AsInteger(),
                                              Polozka.FieldByName("RIADOK").AsInteger(), true);
        nStary > 0 && !DeleteSubjekt(nStary))
      throw EAbort();

    Currency dphTM, dphCM;
    if (nSadzba != 0) {
      Currency zakladTM = nSumaTM, zakladCM = nSumaCM, uprTM, uprCM, celkomCM;
      const auto rozdel = [&](Currency& z, Currency& d, Currency& u, Currency& c, bool bVynutene) {
        if (!VypocetDPH(nSadzba, r.bSDPH, r.sOdsek, z, d, u, c, dKurz, 2, bVynutene))
          throw EAbort(); // reported by the computation
      };
      const auto celkom = [bSDPH = r.bSDPH](const Currency& z, const Currency& d) { return bSDPH ? z + d : z; };
      if (bCudzia) {
        rozdel(zakladCM, dphCM, uprCM, celkomCM, false);
        bool bDialogTM = false;
        if (bRucne) {
          zakladTM = prepocet(zakladCM + dphCM);
          rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
          const auto d = rucne(nSadzba, r.sOdsek, dKurz, r.bCerpanie, {zakladCM + dphCM, zakladCM, dphCM, uprCM},
                               {zakladTM + dphTM, zakladTM, dphTM, uprTM});
          zakladCM = d.cm.nZaklad;
          dphCM = d.cm.nDPH;
          uprCM = d.cm.nUprDPH;
          if ((bDialogTM = d.bUpravitTM)) {
            zakladTM = d.tm.nZaklad;
            dphTM = d.tm.nDPH;
            uprTM = d.tm.nUprDPH;
            celkomTM = celkom(zakladTM, dphTM);
          }
        }
        celkomCM = celkom(zakladCM, dphCM);
        Polozka.FieldByName("SUMA_R_CM").SetAsCurrency(celkomCM);
        if (r.bCerpanie) {
          // The last drawing takes exactly the advance's undrawn rest, whatever the rate gives.
          zakladTM = nZvysokCM + zakladCM + dphCM == Currency() ? -nZvysokTM : prepocet(zakladCM + dphCM);
          rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
        } else if (r.bSumaTM) {
          zakladTM = nSumaTM;
          rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
        } else {
          if (!bDialogTM) {
            zakladTM = prepocet(zakladCM + dphCM);
            rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
          }
          if (JeBankovyVypis() && pDialogy) {
            // Only the main-currency amount may change.
            Currency nCM = zakladCM + dphCM;
            zakladTM += dphTM;
            if (!pDialogy->FPrepocet(sMena, nCM, nKurz, nPocet, zakladTM, 0, false))
              throw EAbort();
            rozdel(zakladTM, dphTM, uprTM, celkomTM, true);
          }
        }
      } else {
        rozdel(zakladTM, dphTM, uprTM, celkomTM, false);
        if (bRucne) {
          const auto d = rucne(nSadzba, r.sOdsek, dKurz, r.bCerpanie, {zakladTM + dphTM, zakladTM, dphTM, uprTM}, {});
          zakladTM = d.cm.nZaklad;
          dphTM = d.cm.nDPH;
          uprTM = d.cm.nUprDPH;
          celkomTM = celkom(zakladTM, dphTM);
          Polozka.FieldByName("SUMA_R").SetAsCurrency(celkomTM);
        }
        zakladCM = zakladTM;
        dphCM = dphTM;
        uprCM = uprTM;
      }
      if (!zDPH.FReset(nZlozkaDPH))
        throw EAbort(); // the reset has reported
      zDPH.Pole("PRV_DOKLAD").SetAsInteger(Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger());
      zDPH.Pole("PRV_RIADOK").SetAsInteger(Polozka.FieldByName("RIADOK").AsInteger());
      zDPH.Pole("DATUM").SetAsDate(r.dDatumDPH);
      zDPH.Pole("ZAKLAD").SetAsCurrency(zakladTM);
      zDPH.Pole("ZAKLAD_CM").SetAsCurrency(zakladCM);
      zDPH.Pole("DPH").SetAsCurrency(dphTM);
      zDPH.Pole("DPH_CM").SetAsCurrency(dphCM);
      zDPH.Pole("UPR_DPH").SetAsCurrency(uprTM);
      zDPH.Pole("UPR_DPH_CM").SetAsCurrency(uprCM);
      zDPH.Pole("DPH_MESIAC").SetAsString(r.sAktMesiac);
      zDPH.Pole("DPH_ROK").SetAsInteger(r.sAktRokDPH.toInt());
      zDPH.Pole("OPRAVNE").SetAsString(r.bOpravneObd ? QStringLiteral("A") : QStringLiteral("N"));
      zDPH.Pole("CERPANIE").SetAsString(r.bCerpanie ? QStringLiteral("A") : QStringLiteral("N"));
      zDPH.Pole("STRANA").SetAsString(r.sZnamienko == QLatin1String("-") ? QStringLiteral("VST") : QStringLiteral("VYS"));
      if (!zDPH.FUpdate(true))
        throw EAbort(); // the class's save has reported
      if (NovyDoklad())
        ZapisanyZaznamNovehoDokladu(zDPH.Pole("PRV_DOKLAD").AsInteger(), zDPH.Pole("DATUM").AsDate());
      nDokladSDPH = zDPH.Pole("PRV_DOKLAD").AsInteger();
      // As the record's save stored it.
      zapisaneDPH = TZapisaneDPH{zDPH.Pole("PRV_DOKLAD").AsInteger(), zDPH.Pole("PRV_RIADOK").AsInteger(),
                                 zDPH.Pole("ZAKLAD").AsCurrency(),     zDPH.Pole("DPH").AsCurrency(),
                                 zDPH.Pole("ZAKLAD_CM").AsCurrency(),  zDPH.Pole("DPH_CM").AsCurrency(),
                                 zDPH.Pole("CERPANIE").AsString() == QLatin1String("A")};
    } else if (bRucne && bCudzia) {
      // Without VAT only the totals are split.
      const auto d = rucne(0, QStringLiteral("1"), r.dDatumDPH, false, {nSumaCM, nSumaCM, {}, {}},
                           {celkomTM, celkomTM, {}, {}});
      nSumaCM = d.cm.nCelkom;
      if (d.bUpravitTM)
        celkomTM = d.tm.nCelkom;
    }
    if (nSadzba == 0)
      Polozka.FieldByName("SUMA_R_CM").SetAsCurrency(nSumaCM);
    if (bCudzia)
      Polozka.FieldByName("SUMA_R").SetAsCurrency(celkomTM);
    else
      Polozka.FieldByName("SUMA_R_CM").SetAsCurrency(celkomTM);
    Polozka.FieldByName("DPH").SetAsCurrency(dphTM);
    Polozka.FieldByName("DPH_CM").SetAsCurrency(dphCM);
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(sChybaDPH, ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_DokladUctZaznam::SaveSumaDPHObdobia(TSumaDPHRiadku r) {
  // The closing holds the VAT records the document had before the save: a document
  // the save writes first has none, and the lines saved together ask once.
  const quint64 nTransakcia = SYS_ConnectionForm->SQLConnect.Transakcia();
  if (!NovyDoklad() && (nTransakcia == 0 || nTransakcia != nUzavierkaOverena)) {
    if (JePoUzavierkeDPH(nCislo_subjektu, true)) {
      SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, oprava riadkov nie je povolená !"));
      return false;
    }
    nUzavierkaOverena = nTransakcia;
  }
  if (!GetObdobieDPH(sAktMes, sAktRok, bOpravne, r.dDatumDPH))
    return false;
  r.sAktMesiac = sAktMes;
  r.sAktRokDPH = sAktRok;
  r.bOpravneObd = bOpravne;
  return SaveSumaDPH(r);
}

bool TUCT_DokladUctZaznam::PrepocetSumDPH(int nDoklad, const QList<std::pair<QString, QString>>& aPolia) {
  try {
    QStringList aSumy;
    for (const auto& [sPole, sStlpec] : aPolia)
      aSumy << QStringLiteral("coalesce(sum(%1), 0)").arg(CheckedIdentifier(sStlpec));
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT %1 FROM ksz.suma_dph WHERE prv_doklad = :doklad").arg(aSumy.join(QStringLiteral(", "))),
        {{QStringLiteral("doklad"), nDoklad}});
    for (int i = 0; i < aPolia.size(); ++i)
      Hlavicka.FieldByName(aPolia[i].first).SetAsCurrency(r.AsCurrency(0, i));
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri prepočte stavu dokladu !"), ExceptionText(std::current_exception())));
    return false;
  }
}

QString TUCT_DokladUctZaznam::DPHRiadku(const QString& sPolozka, const QString& sStlpec) {
  return QStringLiteral("(SELECT coalesce(sum(d.%1), 0) FROM ksz.suma_dph d WHERE d.prv_doklad = %2.cislo_subjektu "
                        "AND d.prv_riadok = %2.riadok)")
      .arg(sStlpec, sPolozka);
}

bool TUCT_DokladUctZaznam::DeleteSumaDPH(int nDoklad, int nRiadok) {
  try {
    const int nZaznam = ZaznamRiadku(QStringLiteral("ksz.suma_dph"), nDoklad, nRiadok, true);
    if (nZaznam > 0 && !DeleteSubjekt(nZaznam))
      throw EAbort();
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní DPH dokladu %1 !").arg(GetReferSubjektu(nDoklad)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

void TUCT_DokladUctZaznam::VyberKontaciu(int nKontacia) {
  try {
    // The template's accounts, as the session keeps the templates.
    const TSYS_Result r = TSYS_ZoznamySedenia::Citaj(
        {QStringLiteral("SELECT p.ucet, p.utvar, p.okruh FROM ksz.kontacia_hlavicka k JOIN ksz.kontacia_polozka p "
                        "ON p.cislo_subjektu = k.cislo_subjektu WHERE k.cislo_subjektu = :k AND "
                        "coalesce(k.specialna, 'N') <> 'A' ORDER BY p.riadok LIMIT 1"),
         {{QStringLiteral("k"), nKontacia}},
         {},
         {}});
    if (r.RowCount() == 0)
      return;
    SetOdkaz(Polozka, QStringLiteral("UCET"), int(r.AsInteger(0, 0)));
    SetOdkaz(Polozka, QStringLiteral("UTVAR"), int(r.AsInteger(0, 1)));
    SetOdkaz(Polozka, QStringLiteral("OKRUH"), int(r.AsInteger(0, 2)));
  } catch (...) {
    // The line stays as it was.
  }
}

void TUCT_DokladUctZaznam::NavrhniOdsek() {
  if (dphRiadkov && !dphRiadkov->sOdsek.isEmpty() && Polozka.FieldByName(dphRiadkov->sOdsek).AsString().trimmed().isEmpty())
    Polozka.FieldByName(dphRiadkov->sOdsek).SetAsString(QStringLiteral("1"));
}

bool TUCT_DokladUctZaznam::StrazDokladu(int nDoklad, const QString& sStav, const QString& sKonec) {
  if (JePoUzavierkeDPH(nDoklad)) {
    SYS_Error->SetFail(QStringLiteral("Doklad je po uzávierke DPH, ") + sKonec);
    return false;
  }
  if (sStav == QLatin1String("R")) {
    SYS_Error->SetFail(QStringLiteral("Doklad je v stave \"Rozúčtovaný\", ") + sKonec);
    return false;
  }
  return true;
}

bool TUCT_DokladUctZaznam::StrazVymazu(int nCislo, const QString& sChyba) {
  try {
    const TSYS_Result r = Popis.Nacitaj(SYS_ConnectionForm->SQLConnect, nCislo);
    const QString sStav = r.RowCount() > 0 ? r.AsString(0, r.Column(QStringLiteral("stav"))) : QString();
    return StrazDokladu(nCislo, sStav, QStringLiteral("vymazanie nie je povolené !"));
  } catch (...) {
    SYS_Error->SetFail(FailText(sChyba.arg(GetReferSubjektu(nCislo)), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_DokladUctZaznam::VymazRiadkyDokladu(int nCislo, const QString& sChyba, const QString& sChybaPoloziek,
                                              const TVymazRiadku& fRiadok,
                                              const std::function<bool(const TSYS_Result& h)>& fHlavicka) {
  try {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    const TSYS_Result h = Popis.Nacitaj(c, nCislo);
    const TSYS_Result r = PopisPolozky.Nacitaj(c, nCislo);
    for (int i = 0; i < r.RowCount(); ++i)
      if (!fRiadok(h, r, i))
        throw EKolmar(sChybaPoloziek.arg(GetReferSubjektu(nCislo)));
    return !fHlavicka || fHlavicka(h);
  } catch (...) {
    SYS_Error->SetFail(FailText(sChyba.arg(GetReferSubjektu(nCislo)), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_DokladUctZaznam::GetSumaUhrady(int nDoklad, int nMena, const QDate& dDatum, QString& sNazov, QString& sParznak,
                                       int& nPartner, Currency& nSuma, Currency& nSumaCM) {
  if (nDoklad < 1)
    return false;
  try {
    const std::optional<TPlatenyDoklad> pDoklad = PlatenyDoklad(nDoklad);
    if (!pDoklad)
      return false;
    const int nMenaDokladu = pDoklad->nMena;
    const bool bDokladH = pDoklad->sMena == SYS_Global->GetHlavnaMena(), bPlatbaH = JeHlavnaMena(nMena);
    const Currency U = pDoklad->nNeuhrCM;
    Currency nKurzD, nPocetD, nKurzP, nPocetP;
    if (nMenaDokladu == nMena) {
      nSumaCM = U;
      if (bPlatbaH) {
        nSuma = U;
      } else {
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        nSuma = PrepocetNaHlavnuMenu(U, nKurzP, nPocetP);
      }
    } else if (bPlatbaH) {
      Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
      nSuma = PrepocetNaHlavnuMenu(U, nKurzD, nPocetD);
      nSumaCM = nSuma;
    } else if (bDokladH) {
      Kurz(nMena, dDatum, nKurzP, nPocetP);
      nSumaCM = PrepocetZHlavnejMeny(U, nKurzP, nPocetP);
      nSuma = U;
    } else {
      Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
      Kurz(nMena, dDatum, nKurzP, nPocetP);
      // Through the main currency, kept to four decimals on the way.
      const Currency M = PrepocetNaHlavnuMenu(U, nKurzD, nPocetD, 4);
      nSumaCM = PrepocetZHlavnejMeny(M, nKurzP, nPocetP);
      nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
    }
    sParznak = pDoklad->sParznak;
    nPartner = pDoklad->nPartner;
    sNazov = pDoklad->sNazov;
    return true;
  } catch (...) {
    const QString sText = ExceptionText(std::current_exception());
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní sumy úhrady !"), sText));
    return false;
  }
}

bool TUCT_DokladUctZaznam::SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner,
                                    const QString& sParznak, Currency& nSuma, Currency& nSumaCM, int nMena,
                                    const QDate& dDatum, const TPlatenyDoklad* pDoklad, const QDate& dDatumUhrady) {
  try {
    TSYS_Zaznam& zUhrada = ZaznamTriedy(nTriedaUhrad);
    const QString sPrerusene = QStringLiteral("Prepočet sumy úhrady bol prerušený !");
    const int nParovy = pDoklad ? pDoklad->nCislo : 0;
    const bool bPlatbaH = HlavnaMena(nMena);
    Currency nKurzP, nPocetP;
    Currency nSumaDokladu, nRozdiel; // in the paid document's currency; the exchange difference
    int nMenaZaznamu = nMena;
    if (nParovy == 0) {
      if (!bPlatbaH) {
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
      } else {
        nSumaCM = nSuma;
      }
      nSumaDokladu = nSumaCM;
    } else {
      const int nMenaDokladu = pDoklad->nMena;
      nMenaZaznamu = nMenaDokladu;
      const bool bDokladH = pDoklad->sMena == SYS_Global->GetHlavnaMena();
      const Currency nKurzDokladu = pDoklad->nKurz;
      const Currency nPocetDokladu = pDoklad->nPocetMeny;
      // An amount of the paid document's currency at the rate it was booked at.
      const auto kurzomDokladu = [&](const Currency& c) { return PrepocetNaHlavnuMenu(c, nKurzDokladu, nPocetDokladu); };
      TUCT_DokladUctPohlad* pDialogy = Dialogy();
      // The user confirms amount nCM of currency sMenaDialogu against the payment's main-currency amount.
      const auto dialog1 = [&](const QString& sMenaDialogu, Currency& nCM, const Currency& nKurz,
                               const Currency& nPocet) {
        if (!pDialogy->FPrepocet(sMenaDialogu, nCM, nKurz, nPocet, nSuma, nParovy, true))
          throw EKolmar(sPrerusene);
      };
      // The payment is in a foreign currency: its amount in the home currency at the day's rate.
      const auto platbaVCudzejMene = [&] {
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
        if (pDialogy) {
          dialog1(KodMeny(nMena), nSumaCM, nKurzP, nPocetP);
        } else if (FPrepocetMien) {
          FPrepocetMien(nSuma, nSumaCM, nSumaCM);
        }
      };
      bool bBezRozdielu = false;
      if (nMenaDokladu == nMena && bPlatbaH) {
        nSumaCM = nSuma;
        nSumaDokladu = nSuma;
        bBezRozdielu = true;
      } else if (nMenaDokladu == nMena) {
        platbaVCudzejMene();
        nSumaDokladu = nSumaCM;
      } else if (bPlatbaH) {
        Currency nKurzD, nPocetD;
        Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
        nSumaCM = nSuma;
        nSumaDokladu = PrepocetZHlavnejMeny(nSuma, nKurzD, nPocetD);
        if (pDialogy) {
          dialog1(pDoklad->sMena, nSumaDokladu, nKurzD, nPocetD);
        } else if (FPrepocetMien) {
          FPrepocetMien(nSuma, nSumaDokladu, nSumaDokladu);
        }
        nSumaCM = nSuma;
      } else if (bDokladH) {
        platbaVCudzejMene();
        nSumaDokladu = nSuma;
        bBezRozdielu = true;
      } else {
        Currency nKurzD, nPocetD;
        Kurz(nMena, dDatum, nKurzP, nPocetP);
        Kurz(nMenaDokladu, dDatum, nKurzD, nPocetD);
        nSuma = PrepocetNaHlavnuMenu(nSumaCM, nKurzP, nPocetP);
        nSumaDokladu = PrepocetZHlavnejMeny(nSuma, nKurzD, nPocetD);
        if (pDialogy) {
          if (!pDialogy->FPrepocet2(KodMeny(nMena), pDoklad->sMena, nSumaCM, nKurzP,
                                    nPocetP, nSumaDokladu, nPocetD, nSuma))
            throw EKolmar(sPrerusene);
        } else if (FPrepocetMien) {
          FPrepocetMien(nSuma, nSumaCM, nSumaDokladu);
        }
      }
      if (!bBezRozdielu)
        nRozdiel = nSuma - kurzomDokladu(nSumaDokladu);
      // The payment of the whole unpaid rest absorbs every rounding rest of the main currency.
      if (pDoklad->nNeuhrCM == nSumaDokladu)
        nRozdiel = nSuma - pDoklad->nNeuhr;
      // Extraordinary collection and payment documents settle a difference alone.
      if (bPlatbaH && !bDokladH && (nCislo_triedy == nTriedaMimoInk || nCislo_triedy == nTriedaMimoPlat) &&
          nSumaDokladu == Currency() && nSuma != Currency())
        nRozdiel = Currency();
    }

    // A line the save adds has no payment record yet.
    const int nZaznam = NovyRiadok() ? 0 : ZaznamRiadku(QStringLiteral("ksz.uhrady"), nDoklad, nRiadok, true);
    if (nZaznam > 0) {
      if (!zUhrada.FRetrieve(nZaznam))
        throw EAbort();
      zUhrada.Hlavicka.Edit();
    } else if (!zUhrada.FReset(nZlozkaUhrad)) {
      throw EAbort();
    }
    zUhrada.Pole("PRV_DOKLAD").SetAsInteger(nDoklad);
    zUhrada.Pole("PRV_RIADOK").SetAsInteger(nRiadok);
    zUhrada.Pole("PARTNER").SetAsInteger(nPartner);
    zUhrada.Pole("PARZNAK").SetAsString(sParznak);
    zUhrada.Pole("SUMA").SetAsCurrency(nSuma);
    zUhrada.Pole("SUMA_CM").SetAsCurrency(nSumaDokladu);
    zUhrada.Pole("KURZ_ROZ").SetAsCurrency(nRozdiel);
    zUhrada.Pole("MENA").SetAsInteger(nMenaZaznamu);
    zUhrada.Pole("PAROVY").SetAsInteger(nParovy);
    zUhrada.Pole("TYP").SetAsString(sTyp);
    zUhrada.Pole("DATUM_UHRADY").SetAsDate(dDatumUhrady);
    if (!zUhrada.FUpdate(true))
      throw EKolmar(QStringLiteral("Aktualizácia dokladu úhrady nebola úspešná !"));
    aUhradyRiadkov.insert({nDoklad, nRiadok});
    return true;
  } catch (const EAbort&) {
    return false;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri uložení dokladu úhrady !"), ExceptionText(std::current_exception())));
    return false;
  }
}

bool TUCT_DokladUctZaznam::SaveUhrada(const QString& sTyp, int nDoklad, int nRiadok, int nPartner,
                                    const QString& sParznak, Currency& nSuma, Currency& nSumaCM, int nMena,
                                    const QDate& dDatum, int nParovy, const QDate& dDatumUhrady) {
  std::optional<TPlatenyDoklad> parovy;
  if (nParovy != 0 && !(parovy = PlatenyDoklad(nParovy)))
    return false;
  return SaveUhrada(sTyp, nDoklad, nRiadok, nPartner, sParznak, nSuma, nSumaCM, nMena, dDatum,
                    parovy ? &*parovy : nullptr, dDatumUhrady);
}

bool TUCT_DokladUctZaznam::UpdateDatumUhrady(int nDoklad, const QDate& dDatum, int nRiadok) {
  try {
    // The payment records of the document (or of its line) take the date in one
    // statement, which inside the save's transaction travels with its next trip.
    TSYS_Params params{{QStringLiteral("datum"), dDatum}, {QStringLiteral("doklad"), nDoklad}};
    if (nRiadok > 0)
      params.Set(QStringLiteral("riadok"), nRiadok);
    SYS_ConnectionForm->SQLConnect.ExecLater(
        QStringLiteral("UPDATE ksz.uhrady SET datum_uhrady = :datum WHERE prv_doklad = :doklad") +
            (nRiadok > 0 ? QStringLiteral(" AND prv_riadok = :riadok") : QString()),
        params);
    return true;
  } catch (...) {
    SYS_Error->SetFail(
        FailText(QStringLiteral("Chyba pri aktualizácií dátumu úhrady !"), ExceptionText(std::current_exception())));
    return false;
  }
}

void TUCT_DokladUctZaznam::NastavHlavnuMenu() {
  // The code read once: a new document is started outside a transaction, which keeps no parameter read.
  const QString sMena = SYS_Global->GetHlavnaMena();
  Hlavicka.FieldByName(QStringLiteral("MENA")).SetAsInteger(SYS_Global->CisloMeny(sMena));
  Hlavicka.FieldByName(QStringLiteral("MENA_REFER")).SetAsString(sMena);
  Hlavicka.FieldByName(QStringLiteral("POCET_MENY")).SetAsCurrency(Currency(1));
  Hlavicka.FieldByName(QStringLiteral("KURZ")).SetAsCurrency(Currency(1));
}

bool TUCT_DokladUctZaznam::NovyDoklad() const { return Ukladanie() && sMode == QLatin1String("I"); }

bool TUCT_DokladUctZaznam::NovyRiadok() const { return Ukladanie() && sModeP == QLatin1String("I"); }

bool TUCT_DokladUctZaznam::KontrolaKurzuHlavicky() {
  if (Pole("DATUM_KURZU").IsNull())
    return Odmietni(QStringLiteral("Dátum kurzu je povinný údaj !"), QStringLiteral("datum_kurzu"));
  if (Pole("KURZ").AsCurrency() <= Currency())
    return Odmietni(QStringLiteral("Kurz je povinný údaj !"), QStringLiteral("kurz"));
  if (Pole("POCET_MENY").AsCurrency() <= Currency())
    return Odmietni(QStringLiteral("Počet meny je povinný údaj !"), QStringLiteral("pocet_meny"));
  return true;
}

bool TUCT_DokladUctZaznam::StrazRiadkov(const QString& sKonec) {
  return StrazDokladu(Hlavicka.FieldByName(QStringLiteral("CISLO_SUBJEKTU")).AsInteger(),
                      Hlavicka.FieldByName(QStringLiteral("STAV")).AsString(), sKonec);
}

// ---- the line's closed-period check asked in the save's first trip

QList<TSYS_Connection::TRead> TUCT_DokladUctZaznam::CitaniaUlozenia() const {
  return dphRiadkov ? CitanieUzavierkyRiadku() + KodDPHNovehoDokladu() : QList<TSYS_Connection::TRead>();
}

QList<TSYS_Connection::TRead> TUCT_DokladUctZaznam::CitanieUzavierkyRiadku() const {
  if (NovyDoklad() || nCislo_subjektu <= 0 || !Polozka.Editing())
    return {};
  return {CitanieUzavierkyDPHRiadku(nCislo_subjektu)};
}

// ---- the VAT records' folder locked in the save's first trip

// Only where no line's record is replaced: the deletion of a changed line's record
// locks that record before the folder, as it always did.
QList<int> TUCT_DokladUctZaznam::ZlozkyCislovanychZapisov() const {
  const bool bLenNoveRiadky =
      NovyDoklad() || (Polozka.Active() && Polozka.State() == TDataSetState::Insert && !Polozka.UpdatesPending());
  return bLenNoveRiadky ? QList<int>{nZlozkaDPH} : QList<int>{};
}

// ---- a new line's payment records

bool TUCT_DokladUctZaznam::NovyRiadokBezUhrady() const {
  const std::optional<QVariantList> riadok = JedinyNovyRiadok();
  if (!riadok || !Polozka.Active() || Polozka.IsEmpty())
    return false;
  const int nRiadok = (*riadok)[0].toInt();
  return nRiadok == Polozka.FieldByName(QStringLiteral("RIADOK")).AsInteger() &&
         !aUhradyRiadkov.contains({nCislo_subjektu, nRiadok});
}

// ---- the VAT records' class read when the document is made

QList<int> TUCT_DokladUctZaznam::TriedyZapisov() const { return {nTriedaDPH}; }

QList<TSYS_Connection::TRead> TUCT_DokladUctZaznam::KodDPHNovehoDokladu() const {
  if (!NovyDoklad() || !Polozka.Editing())
    return {};
  const TSYS_Field* pSadzba = Polozka.FindField(QStringLiteral("SADZBA"));
  const int nSadzba = pSadzba ? pSadzba->AsInteger() : 0;
  if (nSadzba <= 0)
    return {};
  // Its VAT record's period by the year's parameters (no closed-period check brings
  // them for a new document) and its currency against the main one.
  return {CitanieKoduDPH(nSadzba), TSYS_ParametreSedenia::ParametreRoka(SYS_Global->sRok.toInt()),
          TSYS_ParametreSedenia::GlobalnyParameter(SYS_Global->sgHlavnaMena)};
}

// ---- a new document's first line

bool TUCT_DokladUctZaznam::PoUzavierkeDPHRiadku() const { return !NovyDoklad() && JePoUzavierkeDPH(nCislo_subjektu, true); }

QList<TSYS_Zaznam*> TUCT_DokladUctZaznam::ZaznamyZapisov() {
  QList<TSYS_Zaznam*> a;
  try {
    for (int nTrieda : TriedyZapisov())
      a << &ZaznamTriedy(nTrieda);
  } catch (const EKolmar&) {
    return {}; // the VAT record's save reports it, as it did
  }
  return a;
}

QList<TSYS_Connection::TRead>
TUCT_DokladUctZaznam::CitaniaZodpovedane(const QList<TSYS_Connection::TRead>& aVlastne) const {
  // The check reads the parameters with the first VAT record: of a document one of
  // whose lines this record gave a VAT record.
  if (nCislo_subjektu <= 0 || nDokladSDPH != nCislo_subjektu)
    return {};
  const QString sUzavierka = CitanieUzavierkyDPHRiadku(nCislo_subjektu).sStatement;
  const bool bUzavierka = std::any_of(aVlastne.cbegin(), aVlastne.cend(),
                                      [&](const TSYS_Connection::TRead& r) { return r.sStatement == sUzavierka; });
  return bUzavierka ? QList<TSYS_Connection::TRead>{TSYS_ParametreSedenia::ParametreRoka(SYS_Global->sRok.toInt())}
                    : QList<TSYS_Connection::TRead>();
}
