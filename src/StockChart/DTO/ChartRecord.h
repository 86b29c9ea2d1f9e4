#pragma once

// The common root of every record a chart can draw. Charts, scalers and the
// crosshair hold records by this root and read them only through the
// protocols derived from it, so any object answering a protocol can be drawn.
class ChartRecord {
public:
    virtual ~ChartRecord() = default;

protected:
    ChartRecord() = default;
    ChartRecord(const ChartRecord&) = default;
    ChartRecord& operator=(const ChartRecord&) = default;
};
