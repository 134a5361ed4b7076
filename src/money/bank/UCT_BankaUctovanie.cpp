#include "money/bank/UCT_BankaUctovanie.h"

#include "accounting/rules/UCT_Operacia.h"
#include "accounting/rules/UCT_Predvolby.h"
#include "accounting/rules/UCT_UctovanieRiadku.h"
#include "accounting/rules/UCT_RiadkyJU.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "money/UCT_PenazneUctovanie.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/data/session/SYS_SessionRoutines.h"
#include "system/data/records/SYS_JUDennik.h"

#include <optional>

namespace {

// The statement as its posting reads it: the record's own descriptions with what
// the rule takes from the registers beside, so that the statement's lines come with
// it in the one read of each: the ledger account of the bank account; per line its
// VAT record (whether it has one, its base and VAT), its payment record (exchange
// difference, VAT paid), the document it pays (class, own account, type, code) and
// whether its kind of income or expense counts into the tax base.
TSYS_ZaznamPopis HlavickaNaUctovanie() {
  TSYS_ZaznamPopis p = TUCT_BankaZaznam::PopisTriedy();
  p.Vyraz(QStringLiteral("ucet_banky"), QStringLiteral("(SELECT b.ucet FROM ksz.bankove_ucty b "
                                                       "WHERE b.cislo_subjektu = ksz.bankove_vypisy_hlavicka.ucet)"));
  return p;
}

TSYS_ZaznamPopis RiadkyNaUctovanie() { return RiadkyPenaznehoNaUctovanie(TUCT_BankaZaznam::PopisRiadkov()); }


QDateTime DatumObratu(TSYS_DataSet& p) { return QDateTime(p.FieldByName("datum_o").AsDate(), QTime(0, 0)); }

int UcetBanky(TSYS_DataSet& h) { return h.FieldByName("ucet_banky").AsInteger(); }

// The exchange difference of the bank account itself, as the year of its turnover
// date books it.
TUctRiadok KurzovyRiadok(TSYS_DataSet& p, int nVypis, int nUcetBanky) {
  const QDateTime dDatum = DatumObratu(p);
  const QString sRok = QString::number(dDatum.date().year());
  TUctStrana kurz, banka;
  kurz.nUtvar = GetSpolocnyUcet(sRok, QStringLiteral("UTVAR_KURZ"));
  kurz.nOkruh = GetSpolocnyUcet(sRok, QStringLiteral("OKRUH_KURZ"));
  banka.nUcet = nUcetBanky;
  TUctRiadok u;
  u.nDoklad = nVypis;
  u.nRiadok = p.FieldByName("riadok").AsInteger();
  u.nSuma = p.FieldByName("suma_r").AsCurrency().Abs();
  u.dDatum = dDatum;
  if (p.FieldByName("operacia").AsString().trimmed() == QLatin1String("+")) {
    u.md = banka;
    u.dal = kurz;
    u.dal.nUcet = GetSpolocnyUcet(sRok, QStringLiteral("UCET_KURZ_ZISKY"));
  } else {
    u.md = kurz;
    u.md.nUcet = GetSpolocnyUcet(sRok, QStringLiteral("UCET_KURZ_STRATY"));
    u.dal = banka;
  }
  return u;
}

bool JeKurzovyRiadok(TSYS_DataSet& p) {
  const QString sOp = p.FieldByName("operacia").AsString().trimmed();
  return (sOp == QLatin1String("+") || sOp == QLatin1String("-")) && p.FieldByName("sadzba").AsInteger() <= 0 &&
         p.FieldByName("kontacia").AsInteger() <= 0 && p.FieldByName("ucet").AsInteger() <= 0;
}


} // namespace

QList<TUctRiadok> UctujBankovyVypis(TSYS_DataSet& h, TSYS_DataSet& p) {
  const int nVypis = h.FieldByName("cislo_subjektu").AsInteger();
  // Asked only once a line could be an exchange difference: most statements have none.
  std::optional<bool> bKurzoveRiadky;
  const auto KurzoveRiadky = [&] {
    if (!bKurzoveRiadky)
      bKurzoveRiadky = h.FieldByName("mena").AsInteger() != SYS_Global->GetHlavnaMenaID() &&
                       SYS_Global->GetLokalVar(SYS_Global->srBVUctovatKR).trimmed() == QLatin1String("A");
    return *bKurzoveRiadky;
  };
  QList<TUctRiadok> aRiadky;
  TUCT_UctovanieRiadku pravidlo([&aRiadky](const TUctRiadok& r) { aRiadky << r; });
  for (p.First(); !p.Eof(); p.Next()) {
    if (JeKurzovyRiadok(p) && KurzoveRiadky())
      aRiadky << KurzovyRiadok(p, nVypis, UcetBanky(h));
    else
      pravidlo.FUctujRiadok(RiadokPenazneho(p, nVypis, UcetBanky(h), p.FieldByName("partner").AsInteger(), DatumObratu(p)));
  }
  return aRiadky;
}

QList<TJUDennik> UctujBankovyVypisJU(TSYS_DataSet& h, TSYS_DataSet& p) {
  QList<TJUDennik> aRiadky;
  for (p.First(); !p.Eof(); p.Next())
    aRiadky << RiadkyJU(h, p, DatumObratu(p), TPeniazeJU::Banka);
  return aRiadky;
}

KOLMAR_REGISTER_POSTING_RULE(22, &HlavickaNaUctovanie, &RiadkyNaUctovanie, &UctujBankovyVypis);
// Every statement's posting asks the year's shared accounts.
KOLMAR_REGISTER_POSTING_READS(22, &SpolocneUctyVopred);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(22, &UctujBankovyVypisJU);
