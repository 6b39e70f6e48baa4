/*
 * Registers the chart asset and binds its fields, with a positive width because the radar divides
 * by the size of the area.
 */
#include "platform/radar/RadarChart.h"

namespace hm {

HM_ASSET(RadarChart, "chart");

void RadarChart::Describe(Fields<RadarChart>& fields) {
    fields.Field("drawing", &RadarChart::drawing)
        .Field("center", &RadarChart::center)
        .Field("width", &RadarChart::width, Positive);
}

}  // namespace hm
