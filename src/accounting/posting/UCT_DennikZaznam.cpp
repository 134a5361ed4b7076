#include "accounting/posting/UCT_DennikZaznam.h"

TUCT_DennikZaznam::TUCT_DennikZaznam() {
  // Nobody sees a line's code before it is saved: the save numbers it, and a new
  // line reads no proposal it would only replace.
  bCisloPriUlozeni = true;
  Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.dennik"))
              .Stlpce({QStringLiteral("prv_riadok"), QStringLiteral("md_parznak"), QStringLiteral("dal_parznak"),
                       QStringLiteral("suma"), QStringLiteral("datum"), QStringLiteral("d_odovzd"),
                       QStringLiteral("prevzaty"), QStringLiteral("typ_riadku"), QStringLiteral("mesiac")});
  // The document and every dimension of both sides show the code of the record
  // they name.
  const QStringList aRefer{QStringLiteral("refer")};
  const QString sRegister = QStringLiteral("ksz.subjekty"), sKluc = QStringLiteral("cislo_subjektu");
  Popis.Odkaz(QStringLiteral("prv_doklad"), sRegister, sKluc, aRefer);
  for (const QString& sStrana : {QStringLiteral("md_"), QStringLiteral("dal_")})
    for (const QString& s : {QStringLiteral("ucet"), QStringLiteral("utvar"), QStringLiteral("okruh"),
                             QStringLiteral("partner"), QStringLiteral("pracovnik"), QStringLiteral("stroj"),
                             QStringLiteral("skpmat")})
      Popis.Odkaz(sStrana + s, sRegister, sKluc, aRefer);
}

KOLMAR_REGISTER_ZAZNAM(TUCT_DennikForm, TUCT_DennikZaznam);
