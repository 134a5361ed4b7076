#pragma once
#include "codelists/vat_codes/CIS_KodyDPHForm.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>

// A working session on a fresh client: the delivered VAT codes of folder 26, the
// year 2026 open, and one analytic VAT account of the chart to post to.
struct TVatCodesClient {
  static constexpr int nTrieda = 27;
  static constexpr int nZlozka = 26;
  static constexpr int nZlozkaUctov = 17;

  TClientSession session;
  int nUcet = 0; // account 343020

  TVatCodesClient() {
    session.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                                   "INSERT INTO ksz.lokal_param (rok) VALUES (2026)"));
    nUcet = Owner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (:z, '343020', 'DPH') "
                                 "RETURNING cislo_subjektu"),
                  {{QStringLiteral("z"), nZlozkaUctov}})
                .toInt();
  }
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return session.owner.Value(sSql, params); }
  int Kod(const QString& sRefer) {
    return Owner(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = :z AND refer = :r"),
                 {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), sRefer}})
        .toInt();
  }
  // Rows of the register, the headers and the lines: "subjekty/hlavicky/riadky".
  QString Counts() {
    return Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty) || '/' || "
                                "(SELECT count(*) FROM ksz.kody_dph_hlavicka) || '/' || "
                                "(SELECT count(*) FROM ksz.kody_dph_polozka)"))
        .toString();
  }
  // The stored lines of a code: "riadok:od..do:sadzba:ucet" joined by ",".
  QString Lines(int nCS) {
    return Owner(QStringLiteral("SELECT coalesce(string_agg(riadok || ':' || platnost_od || '..' || "
                                "coalesce(platnost_do::text, '') || ':' || sadzba::int || ':' || coalesce(ucet, 0), ',' "
                                "ORDER BY riadok), '') FROM ksz.kody_dph_polozka WHERE cislo_subjektu = :cs"),
                 {{QStringLiteral("cs"), nCS}})
        .toString();
  }
  QStringList Messages() const {
    QStringList a;
    for (const auto& m : session.prompter.aMessages)
      a << m.sText;
    return a;
  }
  QString LastMessage() const { return Messages().value(Messages().size() - 1); }
  // The reason of a refusal: the first message since the last ClearMessages.
  QString FirstMessage() const { return Messages().value(0); }
  void ClearMessages() { session.prompter.aMessages.clear(); }
};

inline void SetField(TSYS_DataSet& ds, const char* sField, const QVariant& value) {
  ds.FieldByName(QString::fromLatin1(sField)).SetValue(value);
}
inline QString GetField(const TSYS_DataSet& ds, const char* sField) {
  return ds.FieldByName(QString::fromLatin1(sField)).AsString();
}

// The VAT code form of class 27, not shown.
struct TKodyDPHForm : TCIS_KodyDPHForm {
  TKodyDPHForm() { nCislo_triedy = TVatCodesClient::nTrieda; }
};

// Starts a new user code of side sStrana with text sPopis.
inline bool NovyKod(TCIS_KodyDPHForm& f, const QString& sRefer, const QString& sStrana = QStringLiteral("VYS"),
                    const QString& sPopis = QStringLiteral("Užívateľský kód")) {
  if (!f.FReset(TVatCodesClient::nZlozka))
    return false;
  SetField(f.Hlavicka, "refer", sRefer);
  SetField(f.Hlavicka, "popis", sPopis);
  SetField(f.Hlavicka, "strana", sStrana);
  return true;
}

// Appends a line valid from dOd (to dDo when valid) at nSadzba percent on account nUcet (0: none).
inline bool NovyRiadok(TCIS_KodyDPHForm& f, const QDate& dOd, const QDate& dDo, int nSadzba, int nUcet) {
  if (!f.FResetPolozka())
    return false;
  SetField(f.Polozka, "platnost_od", dOd.isValid() ? QVariant(dOd) : QVariant());
  SetField(f.Polozka, "platnost_do", dDo.isValid() ? QVariant(dDo) : QVariant());
  SetField(f.Polozka, "sadzba", nSadzba);
  SetField(f.Polozka, "ucet", nUcet > 0 ? QVariant(nUcet) : QVariant());
  return true;
}
