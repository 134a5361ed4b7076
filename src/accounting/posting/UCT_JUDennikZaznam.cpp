#include "accounting/posting/UCT_JUDennikZaznam.h"

TUCT_JUDennikZaznam::TUCT_JUDennikZaznam() {
  // A line takes its document's code; a new line reads no proposal it would only
  // replace.
  bCisloPriUlozeni = true;
  Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.ju_dennik"))
              .Stlpce({QStringLiteral("datum"), QStringLiteral("prv_riadok"), QStringLiteral("parznak"),
                       QStringLiteral("phot"), QStringLiteral("vhot"), QStringLiteral("pban"), QStringLiteral("vban"),
                       QStringLiteral("pcel"), QStringLiteral("vcel"), QStringLiteral("neov"), QStringLiteral("ppri"),
                       QStringLiteral("vpri"), QStringLiteral("uver"), QStringLiteral("utvar"),
                       QStringLiteral("okruh"), QStringLiteral("druhpv")})
              .Odkaz(QStringLiteral("prv_doklad"), QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"),
                     {QStringLiteral("refer")});
}

KOLMAR_REGISTER_ZAZNAM(TUCT_JUDennikForm, TUCT_JUDennikZaznam);
