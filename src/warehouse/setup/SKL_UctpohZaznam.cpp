/*
 * Describes a posting rule, which joins a material group and a movement kind to an account, and
 * keeps that pair unique at save time. The one description from PopisTriedy serves the record and
 * the registered overview alike, so a change to it shows in both. FBeforeUpdate asks the database
 * instead of any loaded list.
 */
#include "warehouse/setup/SKL_UctpohZaznam.h"

#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "warehouse/SKL_Ponuky.h"

TSYS_ZaznamPopis TSKL_UctpohZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_uctovanie_pohybov"))
      .Odkaz(QStringLiteral("skp_mat"))
      .Odkaz(QStringLiteral("sk_dp"))
      .Odkaz(QStringLiteral("ucet"))
      .Filter(SKL_Ponuky::sAnalytickeUcty)
      .Pole(QStringLiteral("skp_mat")).Povinny(QStringLiteral("Skupina materiálu je povinný údaj !"))
      .Pole(QStringLiteral("sk_dp")).Povinny(QStringLiteral("Druh pohybu je povinný údaj !"))
      .Pole(QStringLiteral("ucet")).Povinny(QStringLiteral("Účet je povinný údaj !"))
      .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo"), 70)
      .Zoznam(QStringLiteral("skp_mat_refer"), QStringLiteral("Skp. mat."), 60)
      .Zoznam(QStringLiteral("skp_mat_nazov"), QStringLiteral("Názov skupiny"), 200)
      .Zoznam(QStringLiteral("sk_dp_refer"), QStringLiteral("DP"), 40)
      .Zoznam(QStringLiteral("sk_dp_nazov"), QStringLiteral("Názov pohybu"), 200)
      .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 70)
      .Zoznam(QStringLiteral("ucet_nazov"), QStringLiteral("Názov účtu"), 200);
}

TSKL_UctpohZaznam::TSKL_UctpohZaznam() { Popis = PopisTriedy(); }

// The record's own number is left out of the count, so saving an existing rule again does not
// collide with itself: with rule 12 as the sole rule for its pair, saving 12 counts 0, while a new
// rule for that pair counts 1 and is refused.
bool TSKL_UctpohZaznam::FBeforeUpdate() {
  // Saves into the rules' one folder take turns on the folder's lock, which the save
  // holds from its first trip: the count sees the rule a save before it committed.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT count(*) FROM ksz.skl_uctovanie_pohybov WHERE sk_dp = :dp AND skp_mat = :skp "
                     "AND cislo_subjektu <> :cs"),
      {{QStringLiteral("dp"), Pole("sk_dp").AsInteger()},
       {QStringLiteral("skp"), Pole("skp_mat").AsInteger()},
       {QStringLiteral("cs"), nCislo_subjektu}});
  // An aggregate without GROUP BY gives one row even when nothing matches, so cell 0,0 holds 0 for
  // a free pair.
  if (r.AsInteger(0, 0) > 0)
    return Odmietni(QStringLiteral("Táto kombinácia druhu pohybu a skupiny materiálu už existuje !"),
                    QStringLiteral("sk_dp"));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TSKL_UctpohForm, TSKL_UctpohZaznam);
KOLMAR_REGISTER_PREHLAD(TSKL_UctpohPrehlad, TSKL_UctpohZaznam::PopisTriedy);
