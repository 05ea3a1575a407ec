#include "workflows/SeatAngleDesign.h"

#include "design/SeatAngle.h"
#include "model/Units.h"

namespace orvex {

Extended SeatAngleWeldSize(const TConnectionSimple& connection) {
    return RoundToDecimals(MaxFilletWeldSize(connection.Angle.tf, connection.Beam.tf), 1);
}

// Candidates are tried on their verdicts alone; only the angle whose check stays in the log when
// the search ends has its lines written.
DesignSearch DesignSeatAngleConnection(CalcLog& log, TConnectionSimple& connection, const TProfileLib& lib) {
    log.Clear();
    const DesignSearch search = WalkTable(
        lib, connection.Angle.ProfileName, "bf",
        [&] { return static_cast<double>(SeatAngleStartingLength(connection) + connection.FreeDis); },
        [&](const TSectionTable& table, std::size_t row) {
            RowToElement(table, row, connection.Angle);
            connection.D = SeatAngleWeldSize(connection);
            return SeatAngleConnectionVerdict(connection);
        });
    if (search.Row)
        CheckSeatAngleConnection(log, connection);
    return search;
}

} // namespace orvex
