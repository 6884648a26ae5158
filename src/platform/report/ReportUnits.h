/*
 * Converts millimetres to device units using the device's logical dots per inch; at 96 dpi one
 * millimetre is about 3.78 units.
 */
#pragma once

#include <QPaintDevice>
#include <QRectF>

// Millimetres on a paint device.
class ReportUnits
{
public:
    explicit ReportUnits(const QPaintDevice &device)
        : m_x(device.logicalDpiX() / 25.4), m_y(device.logicalDpiY() / 25.4)
    {
    }

    QRectF toDevice(const QRectF &mm) const { return {mm.x() * m_x, mm.y() * m_y, mm.width() * m_x, mm.height() * m_y}; }
    double toDeviceX(double mm) const { return mm * m_x; }
    double toDeviceY(double mm) const { return mm * m_y; }
    double fromDeviceY(double device) const { return device / m_y; }

private:
    double m_x;
    double m_y;
};
