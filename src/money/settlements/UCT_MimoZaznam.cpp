#include "money/settlements/UCT_MimoZaznam.h"

#include "accounting/documents/UCT_ZalohyUhrady.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

TSYS_ZaznamPopis TUCT_MimoZaznam::PopisTriedy() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(S("ksz.mimoriadne_doklady_hlavicka"));
  // The typ column has no caption but must be described, because the overview lists it hidden and
  // the posting reads it.
  p.Pole(S("refer")).Popis(S("Doklad"))
      .Pole(S("nazov")).Popis(S("Text dokladu"))
      .Stlpec(S("stav")).Popis(S("Stav dokladu")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(S("datum")).Popis(S("Dátum")).Format(S("dd.mm.yyyy")).PredvolenyDnes()
      .Stlpec(S("suma")).Popis(S("Suma")).Suma()
      .Stlpec(S("typ"));
  // A copy is a new document: entered, its total made again by its lines.
  for (const char* s : {"stav", "suma"})
    p.Pole(S(s)).Nekopirovat();
  return p;
}

TSYS_ZaznamPopis TUCT_MimoZaznam::PopisRiadkov() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(S("ksz.mimoriadne_doklady_polozka"));
  // A template whose special flag is null counts as ordinary. The account filter drops codes whose
  // fourth to sixth characters are three dots: "311..." is not offered, "311100" is. The activity
  // filter takes :utvar from the line's unit, so the choice depends on the unit entered.
  p.Pole(S("riadok")).Popis(S("R."))
      .Odkaz(S("partner")).Pole(S("partner_refer")).Popis(S("Partner"))
      .Pole(S("partner_nazov")).Popis(S("Názov partnera"))
      .Stlpec(S("parznak")).Popis(S("Párovací znak"))
      .Odkaz(S("parovy")).Pole(S("parovy_refer")).Popis(S("Párový doklad"))
      .Stlpec(S("suma_r")).Popis(S("Suma riadku")).Suma()
      // Special templates give amounts of their own, which a settlement has not.
      .Odkaz(S("kontacia"))
      .Filter(S(" AND EXISTS (SELECT 1 FROM ksz.kontacia_hlavicka k WHERE k.cislo_subjektu = subjekty.cislo_subjektu "
                "AND coalesce(k.specialna, 'N') = 'N')"))
      .Pole(S("kontacia_refer")).Popis(S("Kontácia"))
      .Odkaz(S("ucet")).Filter(S(" AND substr(subjekty.refer, 4, 3) <> '...'"))
      .Pole(S("ucet_refer")).Popis(S("Účet"))
      .Odkaz(S("utvar")).Pole(S("utvar_refer")).Popis(S("Útvar"))
      // Only the activities allowed for the line's unit.
      .Odkaz(S("okruh"))
      .Filter(S(" AND EXISTS (SELECT 1 FROM ksz.utvary_polozka u WHERE u.okruh = subjekty.cislo_subjektu "
                "AND u.cislo_subjektu = :utvar)"),
              {}, {S("utvar")})
      .Pole(S("okruh_refer")).Popis(S("Okruh"));
  return p;
}

// Any class other than 43 makes Inkaso() true, so a wrong number would silently behave as a
// collection document.
TUCT_MimoZaznam::TUCT_MimoZaznam(int nTrieda) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

QString TUCT_MimoZaznam::ChybaPrepoctu() const {
  return QStringLiteral("Chyba pri prepočte hlavičky mimoriadneho dokladu !");
}

bool TUCT_MimoZaznam::FAfterReset() {
  if (!TUCT_VyrovnanieZaznam::FAfterReset())
    return false;
  // Written after the base's reset, so that the reset cannot undo it. Posting later chooses the
  // side from this field.
  Pole("TYP").SetAsString(Operacia());
  return true;
}

// The base goes first; if it refuses, no payment record is touched.
bool TUCT_MimoZaznam::FBeforeDeleteInTrans(int nCislo) {
  return TUCT_VyrovnanieZaznam::FBeforeDeleteInTrans(nCislo) && VymazUhrady(nCislo);
}

bool TUCT_MimoZaznam::VymazUhrady(int nDoklad) {
  try {
    // The header's type is the operation of every line's payment record.
    const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT p.riadok, h.typ FROM ksz.mimoriadne_doklady_polozka p JOIN ksz.mimoriadne_doklady_hlavicka h "
                       "ON h.cislo_subjektu = p.cislo_subjektu WHERE p.cislo_subjektu = :doklad ORDER BY p.riadok"),
        {{QStringLiteral("doklad"), nDoklad}});
    for (int i = 0; i < r.RowCount(); ++i)
      if (!DeleteUhrada(nDoklad, int(r.AsInteger(i, 0)), r.AsString(i, 1).trimmed()))
        throw EKolmar(QStringLiteral("Vymazanie položiek mimoriadneho dokladu č. %1 nebolo úspešné !")
                          .arg(GetReferSubjektu(nDoklad)));
    return true;
  } catch (...) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri vymazaní mimoriadneho dokladu č. %1 !").arg(GetReferSubjektu(nDoklad)),
                                ExceptionText(std::current_exception())));
    return false;
  }
}

// One record class stands under both form names; the class number, not the type, tells the two
// kinds apart.
KOLMAR_REGISTER_ZAZNAM(TUCT_MimoInkForm, TUCT_MimoZaznam);
KOLMAR_REGISTER_ZAZNAM(TUCT_MimoUhrForm, TUCT_MimoZaznam);
