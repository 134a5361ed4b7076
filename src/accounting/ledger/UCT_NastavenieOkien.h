#pragma once

// The reset of window settings: deletes every saved window geometry and grid
// layout of the client database (all folders, classes and users), so that every
// form and overview opens again as designed. One transaction, nested into the
// caller's; reports its success or its failure through SYS_Error and answers
// whether it went through. The ledger overview runs it as its function 108.
bool FNastavenieOkien();
