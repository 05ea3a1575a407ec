#include "workflows/DesignSearch.h"

namespace orvex {

void SelectSearchStop(TProfileLib& lib, const DesignSearch& search) {
    if (!search.Table)
        return;
    lib.CurrentTable = static_cast<std::uint8_t>(*search.Table);
    if (search.Row)
        lib.Tables[*search.Table].CurrentRow = static_cast<std::uint8_t>(*search.Row);
}

} // namespace orvex
