/*
 * Describes a material group's table, links, required fields, defaults and list columns, and
 * checks its code before a save. PopisTriedy is the base description, which the constructor gives
 * to the record; PopisZoznamu extends it for the registered overview, so a column added to the
 * base reaches both.
 */
#include "warehouse/setup/SKL_SkpmatZaznam.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/SKL_Ponuky.h"

TSYS_ZaznamPopis TSKL_SkpmatZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_skupina_materialov"));
  // The order of the chain matters: a Filter belongs to the Odkaz named just before it.
  p.Stlpce({QStringLiteral("sledovat"), QStringLiteral("phm"), QStringLiteral("prir_spot"), QStringLiteral("prir_pred")})
      .Odkaz(QStringLiteral("ucet"))
      .Filter(SKL_Ponuky::sAnalytickeUcty)
      .Odkaz(QStringLiteral("sadzba_dane"))
      .Filter(SKL_Ponuky::PlatneSadzby(), SKL_Ponuky::PlatnostDnes())
      .Pole(QStringLiteral("refer")).Povinny(QStringLiteral("Kód skupiny materiálu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Názov skupiny materiálu je povinný údaj !"), true)
      .Pole(QStringLiteral("ucet")).Povinny(QStringLiteral("Účet je povinný údaj !"));
  for (const char* s : {"sledovat", "phm"})
    p.Pole(QLatin1String(s)).Predvolena(QStringLiteral("N"));
  for (const char* s : {"prir_spot", "prir_pred"})
    p.Pole(QLatin1String(s)).Predvolena(0).Suma();
  return p.Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 60)
      .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
      .Zoznam(QStringLiteral("sledovat"), QStringLiteral("Sledovať"), 70)
      .Zoznam(QStringLiteral("phm"), QStringLiteral("PHM"), 50)
      .Zoznam(QStringLiteral("sadzba_dane_nazov"), QStringLiteral("Sadzba DPH"), 150)
      .Zoznam(QStringLiteral("prir_spot"), QStringLiteral("Prir. spot."), 80)
      .Zoznam(QStringLiteral("prir_pred"), QStringLiteral("Prir. pred."), 80)
      .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80);
}

TSYS_ZaznamPopis TSKL_SkpmatZaznam::PopisZoznamu() {
  TSYS_ZaznamPopis p = PopisTriedy();
  // Works on the copy PopisTriedy returned, so the record's own description stays without these
  // options.
  for (const char* s : {"sledovat", "phm"})
    p.Pole(QLatin1String(s)).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie));
  return p;
}

TSKL_SkpmatZaznam::TSKL_SkpmatZaznam() { Popis = PopisTriedy(); }

bool TSKL_SkpmatZaznam::FKontrola() {
  // Surrounding blanks do not count: "A " has one character and is refused, "A1" passes. The field
  // name goes with the message to mark the field at fault.
  if (Pole("refer").AsString().trimmed().size() != 2)
    return Odmietni(QStringLiteral("Kód skupiny materiálu musí mať dva znaky !"), QStringLiteral("refer"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TSKL_SkpmatForm, TSKL_SkpmatZaznam);
KOLMAR_REGISTER_PREHLAD(TSKL_SkpmatPrehlad, TSKL_SkpmatZaznam::PopisZoznamu);
