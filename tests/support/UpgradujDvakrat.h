#pragma once
#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/TestVerzia.h"
#include "system/data/connection/SYS_Connection.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

// The upgrade from sVerzia run twice through the program's start: each time the success
// message, folder nZlozka opening, and fKatalog() as a new database has it (sNovy); the
// second run shows that an upgrade run again changes nothing. Header-only, as the main
// window's test double is compiled into the test programs that use it.
inline void UpgradujDvakrat(TClientSession& t, const QString& sVerzia, int nZlozka,
                            const std::function<QString()>& fKatalog, const QString& sNovy) {
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
      EXPECT_NE(okno.Otvor(nZlozka), nullptr) << t.Messages().toStdString();
    }
    EXPECT_EQ(fKatalog(), sNovy);
    t.owner.ExecScript(
        QStringLiteral("UPDATE ksz.global_param SET param_value = '%1' WHERE param_name = 'verzia_klienta'").arg(sVerzia));
  }
}
