#include "warehouse/documents/SKL_DokladyUctovanie.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/SKL_Ponuky.h"
#include "warehouse/SKL_SkladRoutines.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QString Uvodzovky(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// The document as its posting reads it: the type of its movement kind and the store's
// surcharge activity (the first marked line by the activity's code, then its number,
// so that every run takes the same one; 0 without one).
TSYS_ZaznamPopis HlavickaNaUctovanie() {
  TSYS_ZaznamPopis p = TSKL_DokladyZaznam::PopisTriedy();
  p.Vyraz(S("typ_pohybu"), S("(SELECT coalesce(d.typ, '') FROM ksz.skl_druhy_pohybov d "
                             "WHERE d.cislo_subjektu = ksz.skl_doklady_hlavicka.pohyb)"));
  p.Vyraz(S("okruh_prirazky"),
          S("coalesce((SELECT u.okruh FROM ksz.utvary_polozka u JOIN ksz.subjekty o ON o.cislo_subjektu = u.okruh "
            "WHERE u.cislo_subjektu = ksz.skl_doklady_hlavicka.sklad AND u.okruh_prirazky = 'A' "
            "ORDER BY o.refer, u.okruh LIMIT 1), 0)"));
  return p;
}

// The lines with the group of their material, the stock side's dimension.
TSYS_ZaznamPopis RiadkyNaUctovanie() {
  TSYS_ZaznamPopis p = TSKL_DokladyZaznam::PopisRiadkov();
  p.Vyraz(S("skp_mat"), S("coalesce((SELECT m.skp_mat FROM ksz.skl_material m "
                          "WHERE m.cislo_subjektu = ksz.skl_doklady_polozka.material), 0)"));
  return p;
}

// A purchase's difference between the invoiced and the stock price, when the prices
// are not posted by hand and differ in cents; its amount is the difference itself.
bool RozdielNakupu(TSYS_DataSet& h, TSYS_DataSet& p, const QString& sTyp, TUctRiadok& r) {
  if (sTyp != QLatin1String("1") || GetSkladVarS(S("cenove_rucne")) != QLatin1String("N"))
    return false;
  const Currency nFakt = h.FieldByName(S("fakt_cena")).AsCurrency();
  const Currency nSkl = h.FieldByName(S("skl_cena")).AsCurrency();
  if (nFakt.RoundHalfUp(2) == nSkl.RoundHalfUp(2))
    return false;
  const int nPartner = h.FieldByName(S("partner")).AsInteger();
  const QString sFaktura = h.FieldByName(S("faktura")).AsString().trimmed();
  r.nRiadok = 1;
  r.md.nUcet = int(GetSkladVarI(S("ucet_rozdiel")));
  r.md.nUtvar = GetSkladVarS(S("cenove_sklad")) == QLatin1String("A") ? h.FieldByName(S("sklad")).AsInteger()
                                                                         : int(GetSkladVarI(S("utvar_rozdiel")));
  r.md.nOkruh = int(GetSkladVarI(S("okruh_rozdiel")));
  p.First();
  r.dal.nUcet = p.Eof() ? 0 : p.FieldByName(S("dal_ucet")).AsInteger();
  for (TUctStrana* s : {&r.md, &r.dal}) {
    s->nPartner = nPartner;
    s->sParznak = sFaktura;
  }
  r.nSuma = nFakt - nSkl;
  return true;
}

// The side of a line that carries the dimensions the user entered on it.
TUctStrana StranaRiadku(TSYS_DataSet& p, const char* sUcet) {
  TUctStrana s;
  s.nUcet = p.FieldByName(S(sUcet)).AsInteger();
  s.nUtvar = p.FieldByName(S("utvar")).AsInteger();
  s.nOkruh = p.FieldByName(S("okruh")).AsInteger();
  return s;
}

} // namespace

QList<TUctRiadok> UctujSkladovyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) {
  const QString sRefer = h.FieldByName(S("refer")).AsString().trimmed();
  if (h.FieldByName(S("stavdokl")).AsString().trimmed() == QLatin1String("Z"))
    throw EKolmar(S("Doklad č. ") + Uvodzovky(sRefer) + S(" nie je v stave \"Realizovaný\" !"));
  TUctRiadok zaklad;
  zaklad.nDoklad = h.FieldByName(S("cislo_subjektu")).AsInteger();
  zaklad.dDatum = QDateTime(h.FieldByName(S("datum")).AsDate(), QTime(0, 0));
  const QString sTyp = h.FieldByName(S("typ_pohybu")).AsString().trimmed();
  QList<TUctRiadok> aRiadky;
  if (TUctRiadok r = zaklad; RozdielNakupu(h, p, sTyp, r))
    aRiadky << r;
  const bool bVydaj = SKL_Ponuky::JeVydajovyTyp(sTyp);
  const int nSklad = h.FieldByName(S("sklad")).AsInteger();
  const int nOkruhPrirazky = h.FieldByName(S("okruh_prirazky")).AsInteger();
  const int nPartner = h.FieldByName(S("partner")).AsInteger();
  const QString sFaktura = h.FieldByName(S("faktura")).AsString().trimmed();
  for (p.First(); !p.Eof(); p.Next()) {
    TUctRiadok r = zaklad;
    r.nRiadok = p.FieldByName(S("riadok")).AsInteger();
    // The stock side: the store and the material group on the group's stock account.
    TUctStrana sklad;
    sklad.nUtvar = nSklad;
    sklad.nSkpmat = p.FieldByName(S("skp_mat")).AsInteger();
    TUctStrana md = StranaRiadku(p, "md_ucet"), dal = StranaRiadku(p, "dal_ucet");
    md.nStroj = p.FieldByName(S("stroj")).AsInteger();
    dal.nStroj = md.nStroj;
    TUctStrana& skladova = bVydaj ? dal : md;
    sklad.nUcet = skladova.nUcet;
    skladova = sklad;
    r.md = md;
    r.dal = dal;
    for (TUctStrana* s : {&r.md, &r.dal}) {
      s->nPartner = nPartner;
      s->sParznak = sFaktura;
    }
    r.nSuma = p.FieldByName(S("cena")).AsCurrency();
    aRiadky << r;
    TUctRiadok prirazka = zaklad;
    prirazka.nRiadok = r.nRiadok;
    prirazka.nSuma = p.FieldByName(S("prir_cena")).AsCurrency();
    prirazka.md = StranaRiadku(p, "prir_ucet_md");
    prirazka.dal = StranaRiadku(p, "prir_ucet_dal");
    if (prirazka.md.nUcet == 0 || prirazka.dal.nUcet == 0 || prirazka.nSuma == Currency())
      continue;
    TUctStrana& skladPrirazky = bVydaj ? prirazka.dal : prirazka.md;
    skladPrirazky.nUtvar = nSklad;
    skladPrirazky.nOkruh = nOkruhPrirazky;
    aRiadky << prirazka;
  }
  return aRiadky;
}

KOLMAR_REGISTER_POSTING_RULE(707, &HlavickaNaUctovanie, &RiadkyNaUctovanie, &UctujSkladovyDoklad,
                             QStringLiteral("Chyba pri zaúčtovaní dokladu skladu č. %1 !"));
