/*
 * Builds the schema of a particle document as one flat list of fields. A group is only a label on
 * a field's schema, not a level of nesting in the document. One list is handed through the five
 * functions that add fields, and each appends to its end, so the order of the calls and of the
 * rows is the order of the fields. The names of the enumerations come from the tables of the
 * native particle code.
 */
#include "library/effects/ParticleSchema.h"

#include "library/kiln/SchemaTypes.h"
#include "native/particles/ParticleValues.h"

namespace lumenfold::CVCommon {
namespace {

using CVKiln::FieldSchemas;
using CVKiln::Schema;
using CVKiln::SchemaPtr;

// One row of the tables below. The key is what names the field in a document, so a change of even
// one letter makes it another field. The schema carries both the type and the default.
struct Field {
    const char* key;
    SchemaPtr schema;
    const char* description;
};

// Appends the rows in the order given, all under one label, so a field of another group needs a
// call of its own. Nothing here looks for a key that is already in the list: keys have to be kept
// distinct by hand, across the groups too, because the list is flat.
void addGroup(FieldSchemas& fields, const Schema::Text& group, std::initializer_list<Field> added) {
    for (const Field& field : added) {
        // The texts are written into the schema object that the row points to, not into a copy.
        // Each row therefore needs a schema of its own: one object used in two rows would end up
        // with the description and group of the later row for both.
        field.schema->sDescription = field.description;
        field.schema->sGroup = group;
        fields.push_back({field.key, field.schema});
    }
}

// Makes an enumeration whose default is the name of `initial`. The enumerator's number is used as
// an index, so the table has to list its names in the order of the enumerators, without gaps: an
// enumerator with the number 2 gets the third name.
template <typename Enum>
SchemaPtr choice(Enum initial) {
    // The whole table becomes the list of permitted names, so a name added to it appears in the
    // schema without a change here.
    const auto& names = native::kCandidates<Enum>;
    return Schema::enumeration(names[static_cast<std::size_t>(initial)],
                               {names.begin(), names.end()});
}

void addEmission(FieldSchemas& fields) {
    // The null group leaves this field without a label; it is the one field that has none. Its
    // colour has four components, while the light colours in `addSurface` have three.
    addGroup(fields, std::nullopt,
             {
                 {"TEST_COLOR", Schema::color(Value::list({1, 1, 1, 1})), "Color"},
             });
    // The first two are curves, which can change over time, while the duration is a single number.
    // The lifetime belongs to a particle and the duration to the effect as a whole.
    addGroup(fields, "Lifetime",
             {
                 {"LIFETIME", Schema::curve(1), "Particle lifetime over time."},
                 {"RATE", Schema::curve(10), "Particle emission rate over time."},
                 {"DURATION", Schema::number(1), "Lifetime of effect (in seconds)"},
             });
    // The default size is 0 on all three axes, which agrees with the default type, a point. For
    // the density, -1 stands for "no limit", so a 0 is not the way to lift the limit.
    addGroup(
        fields, "Emitter",
        {
            {"EMITTER_DURATION", choice(native::EmitterDuration::Infinite),
             "The lifetime behavior of the system."},
            {"EMITTER_TYPE", choice(native::EmitterType::Point), "The emission shape/pattern."},
            {"EMITTER_SIZE_X", Schema::curve(0), "Emitter X dimensions over time."},
            {"EMITTER_SIZE_Y", Schema::curve(0), "Emitter Y dimensions over time."},
            {"EMITTER_SIZE_Z", Schema::curve(0), "Emitter Z dimensions over time."},
            {"EMITTER_NORMAL_INFLUENCE", Schema::number(1),
             "How much the emitter normal influences the particles."},
            {"MAX_PER_METER", Schema::number(-1),
             "Maximum density of particles (-1 means no limit)."},
            {"DIRECTION_CONE", Schema::vec2(Value::list({0, 90})),
             "Emission cone angle dimensions."},
            {"SMOOTH_EMISSION", Schema::boolean(false), "Not sure what this does."},
            {"SMOOTH_TENSION_CONTINUITY_BIAS", Schema::vec4(Value::list({-1, 0, 0, 0.7})),
             "Not sure what this does."},
        });
}

// Quantities that change over time are split into one curve per axis, as with force and drag,
// while those that are fixed for the effect, such as the inherited velocity, are one vector. Size
// and scale start at 1, speed, force and drag at 0, so a document adds just the motion that it
// names.
void addSimulation(FieldSchemas& fields) {
    addGroup(
        fields, "Simulation",
        {
            {"SIZE", Schema::curve(1), "Particle size during its lifetime."},
            {"Y_SCALE_FACTOR", Schema::curve(1), "Y scale factor over time."},
            {"INITIAL_SPEED", Schema::curve(0), "Initial particle speed over time."},
            {"GLOBAL_FORCE_X", Schema::curve(0), "Global force in X over time."},
            {"GLOBAL_FORCE_Y", Schema::curve(0), "Global force in Y over time."},
            {"GLOBAL_FORCE_Z", Schema::curve(0), "Global force in Z over time."},
            {"GLOBAL_DRAG_X", Schema::curve(0), "Global drag in X over time."},
            {"GLOBAL_DRAG_Y", Schema::curve(0), "Global drag in Y over time."},
            {"GLOBAL_DRAG_Z", Schema::curve(0), "Global drag in Z over time."},
            {"WARMUP_TIME", Schema::number(0), "Amount of pre-run to simulate before starting."},
            {"INITIAL_ROTATION", Schema::vec2(Value::list({0, 0})),
             "Initial rotation range of particles."},
            {"INHERIT_VELOCITY", Schema::vec3(Value::list({0, 0, 0})),
             "Initial amount of inherited velocity."},
            {"INHERIT_TRANSFORM", Schema::number(0), "How much of the transform to inherit."},
            {"INHERIT_TRANSFORM_RATE", Schema::number(10),
             "Rate at which to inherit the transform."},
            {"BOUNDING_BOX_SORT_SCALE", Schema::number(0),
             "Scale on the system's bounds when used for sorting."},
            {"PROPORTIONAL_VELOCITY", Schema::vec2(Value::list({1, 1})), "No idea what this does."},
            {"ROTATION_SPEED", Schema::curve(0),
             "Speed at which the particle rotates about its axis over its lifetime."},
            {"ROTATION_3D", Schema::number(90), "Baseline 3D rotation."},
            {"ROTATION_3D_FACTOR", Schema::curve(1), "Scales rotation over particle lifetime."},
            {"INHERIT_SCALE_TYPE", choice(native::InheritScale::Local),
             "The scale inheritance mode used."},
        });
}

// Holds the noise fields as well as the goal fields: all are in one call and so share the label
// "Goals". Moving the noise to a group of its own would take a second call, and would change the
// label but not the keys.
void addGoals(FieldSchemas& fields) {
    addGroup(
        fields, "Goals",
        {
            {"SEEK_GOAL_POSITION", Schema::curve(0), "Controls seek position behavior."},
            {"SEEK_GOAL_ORIENTATION", Schema::curve(0), "Controls seek orientation behavior."},
            {"GOAL_OFFSET", Schema::vec3(Value::list({0, 0, 0})), "Offset from goal position."},
            {"GOAL_KILL_RADIUS", Schema::number(0), "Distance from goal at which particles die."},
            {"GOAL_CURVE_T", Schema::curve(0), "No idea what this does."},
            {"GOAL_CURVE_X", Schema::curve(0), "No idea what this does."},
            {"GOAL_CURVE_Y", Schema::curve(0), "No idea what this does."},
            {"GOAL_CURVE_Z", Schema::curve(0), "No idea what this does."},
            {"NOISE_PARAMS", Schema::vec3(Value::list({1, 0, 0})), "No idea what this does."},
            {"NOISE_RESOLUTION", Schema::vec3(Value::list({1, 1, 1})), "No idea what this does."},
            {"NOISE_GAIN", Schema::vec3(Value::list({1, 1, 1})), "No idea what this does."},
            {"NOISE_FORCE", Schema::number(1), "No idea what this does."},
            {"NOISE_ACEELERATION", Schema::number(0), "No idea what this does."},
            {"NOISE_ROTATION", Schema::number(0), "No idea what this does."},
            {"NOISE_MAGNITUDE", Schema::curve(0), "No idea what this does."},
        });
}

// Adds three groups. How the fields are divided among these functions has no effect on the result
// beyond their order; the label passed to `addGroup` decides the group.
void addShading(FieldSchemas& fields) {
    // Red, green, blue and alpha are separate curves, so each can change over the lifetime by
    // itself. With all four at 1 a particle starts from opaque white.
    addGroup(fields, "Shading",
             {
                 {"COLOR_R", Schema::curve(1), "Particle redness over its lifetime."},
                 {"COLOR_G", Schema::curve(1), "Particle greenness over its lifetime."},
                 {"COLOR_B", Schema::curve(1), "Particle blueness over its lifetime."},
                 {"ALPHA", Schema::curve(1), "Particle alpha over its lifetime."},
                 {"INCANDESCENCE", Schema::curve(1), "Particle incandescence over its lifetime."},
                 {"MATERIAL", Schema::string({}), "The material to use on each particle."},
             });
    // Each range is a pair of start and end. The near and far pairs are sizes on the screen, the
    // last pair is distances: by default it starts at 90000 and ends at 125000, a band of 35000.
    // The far pair of -1 lies outside the sizes that a particle can have on the screen.
    addGroup(fields, "Culling",
             {
                 {"FAR_CULL_RANGE", Schema::vec2(Value::list({-1, -1})),
                  "The start and end screen space sizes for far culling."},
                 {"NEAR_CULL_RANGE", Schema::vec2(Value::list({0.4, 0.6})),
                  "The start and end screen space sizes for near culling."},
                 {"DISTANCE_CULL_RANGE", Schema::vec2(Value::list({90000, 125000})),
                  "The start and end distances for distance culling."},
                 {"CAMERA_OFFSET", Schema::number(0), "A cheat applied to offset from the camera."},
             });
    // The default axis is the unit vector along Y, and the default pivot has no offset from the
    // particle's center.
    addGroup(fields, "Orientation",
             {
                 {"PIVOT_LOCATION", Schema::vec2(Value::list({0, 0})),
                  "Allow the pivot to be offset from the center of the particle."},
                 {"BILLBOARD_AXIS", Schema::vec3(Value::list({0, 1, 0})),
                  "The axis to align when billboarded."},
                 {"BILLBOARD_ORIENTATION", choice(native::Orientation::None),
                  "Determines how particle orientation is computed."},
             });
}

// The enumerations in these groups all start at their `None` name, so a document has to choose
// lighting, flipbook animation or UV distortion by name.
void addSurface(FieldSchemas& fields) {
    // Color and intensity are separate fields. Top and bottom have the same defaults, white at
    // intensity 1, so the two halves of the hemisphere differ only once a document changes one of
    // them.
    addGroup(fields, "Lighting",
             {
                 {"LIGHTING_MODEL", choice(native::LightingModel::None),
                  "Lighting model to use for particles."},
                 {"LIGHTING_NORMAL", choice(native::LightingNormal::None),
                  "Determines how lighting normal is computed."},
                 {"LIGHT_COLOR_TOP", Schema::color(Value::list({1, 1, 1})),
                  "Light color at the top of the hemisphere."},
                 {"LIGHT_COLOR_TOP_INTENSITY", Schema::number(1),
                  "Light intensity at the top of the hemisphere."},
                 {"LIGHT_COLOR_BOTTOM", Schema::color(Value::list({1, 1, 1})),
                  "Light color at the bottom of the hemisphere."},
                 {"LIGHT_COLOR_BOTTOM_INTENSITY", Schema::number(1),
                  "Light intensity at the bottom of the hemisphere."},
             });
    addGroup(fields, "Flipbook Animation",
             {
                 {"ANIMATION_TYPE", choice(native::Animation::None),
                  "Determines the type of flipbook texture animation to perform."},
                 {"ANIMATION_TIME", Schema::curve(0), "The rate at which the flipbook animates."},
                 {"ANIMATION_FRAMES_PER_DIMENSION", Schema::number(2), "No idea what this means."},
             });
    // The default scroll rate of 0 and 1 moves along V alone, and a tiling of 1 and 1 leaves the
    // UVs at their own scale. The factor, a curve over the particle's lifetime, starts at 0.
    addGroup(fields, "UV Animation",
             {
                 {"UVDISPLACEMENT_TYPE", choice(native::UvDisplacement::None),
                  "Determines how UVs are distorted."},
                 {"UVDISPLACEMENT_SCROLL_RATE", Schema::vec2(Value::list({0, 1})),
                  "The speed at which UVs scroll in U and V"},
                 {"UVDISPLACEMENT_TILE_RATE", Schema::vec2(Value::list({1, 1})),
                  "The amount of UV tiling in U and V"},
                 {"UVDISPLACEMENT_MAGNITUDE", Schema::vec2(Value::list({1, 1})),
                  "No idea what this does."},
                 {"UVDISPLACEMENT_FACTOR", Schema::curve(0),
                  "The scale of the displacement over the particle's lifetime."},
             });
    addGroup(fields, "User",
             {
                 {"USER_CURVE", Schema::curve(0),
                  "A curve for the user defined parameter that's passed into the shader."},
             });
}

}  // namespace

// Each call builds new schema objects, so two results share nothing and the texts written by
// `addGroup` stay within one of them.
std::shared_ptr<CVKiln::ObjectType> makeParticleSchema() {
    FieldSchemas fields;
    addEmission(fields);
    addSimulation(fields);
    addGoals(fields);
    addShading(fields);
    addSurface(fields);
    // The list is complete at this point and is moved into the object, so a further group has to
    // be added above.
    return Schema::object(std::move(fields), "Particle System Data");
}

}  // namespace lumenfold::CVCommon
