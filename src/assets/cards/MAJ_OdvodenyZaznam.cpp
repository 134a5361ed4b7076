/*
 * Passes a save when bVizualny is off; otherwise refuses it with sPredmet in the message.
 */
#include "assets/cards/MAJ_OdvodenyZaznam.h"

bool TMAJ_OdvodenyZaznam::FKontrola() {
  if (!bVizualny)
    return true;
  return Odmietni(QStringLiteral("Ručné nahrávanie a oprava ") + sPredmet + QStringLiteral(" nie je povolené !"),
                  QStringLiteral("refer"));
}
