/*
 * Describes the VAT identification record and checks it. The type drives the rules: a new entry
 * starts as the firm's own, and FKontrola asks for a partner when JeVlastna says it is not.
 */
#include "vat/UCT_EvidDICZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"

TSYS_ZaznamPopis TUCT_EvidDICZaznam::PopisTriedy() {
  // Kept in a local variable so that the loop can add the three rate fields with one common format
  // before the chain goes on.
  TSYS_ZaznamPopis popis =
      TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.evidencia_dic")).Stlpec(QStringLiteral("poznamka"));
  for (const char* s : {"sadzba1", "sadzba2", "sadzba3"})
    popis.Stlpec(QString::fromLatin1(s)).Format(QStringLiteral(",0"));
  return popis.Stlpec(QStringLiteral("typ"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::TypICDPH))
      .Povinny(QStringLiteral("Typ je povinný údaj !"), true)
      .Odkaz(QStringLiteral("partner"))
      .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 110)
      .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
      .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 200)
      .Zoznam(QStringLiteral("refer"), QStringLiteral("IČ DPH"), 110)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("DIČ"), 110)
      .Zoznam(QStringLiteral("sadzba1"), QStringLiteral("Sadzba nízka"), 80)
      .Zoznam(QStringLiteral("sadzba2"), QStringLiteral("Sadzba vysoká"), 80)
      .Zoznam(QStringLiteral("sadzba3"), QStringLiteral("Sadzba ostatná"), 80)
      .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200);
}

TUCT_EvidDICZaznam::TUCT_EvidDICZaznam() { Popis = PopisTriedy(); }

// Surrounding spaces do not matter, so "V " is the firm's own. A value other than V, an empty one
// included, counts as a partner's.
bool TUCT_EvidDICZaznam::JeVlastna() const {
  return Hlavicka.FieldByName(QStringLiteral("typ")).AsString().trimmed() == QLatin1String("V");
}

bool TUCT_EvidDICZaznam::FAfterReset() {
  Pole("typ").SetAsString(QStringLiteral("V"));
  Pole("refer").Clear();
  return true;
}

// The partner is tested first, so an entry lacking both is refused for the partner. Partner 0 is
// refused and 1 passes; an IČ DPH of spaces alone counts as empty. The second argument names the
// field at fault.
bool TUCT_EvidDICZaznam::FKontrola() {
  if (!JeVlastna() && Pole("partner").AsInteger() < 1)
    return Odmietni(QStringLiteral("Obchodný partner je povinný údaj !"), QStringLiteral("partner"));
  if (Pole("refer").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("IČ DPH je povinný údaj !"), QStringLiteral("refer"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_EvidDICForm, TUCT_EvidDICZaznam);
