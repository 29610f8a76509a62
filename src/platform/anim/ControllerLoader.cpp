/*
 * Turns the JSON of an animation controller into an AnimatorController, or into nullptr plus a
 * list of what is wrong with it. Build hands the document to Parser, which walks it top down and
 * takes values through Reader; Reader reports a bad value to the shared error list and gives back
 * a fallback, so one pass can find many mistakes. Names become indices along the way, which fixes
 * the order: parameters before layers, a layer's states before its transitions. A single problem
 * discards the whole controller.
 */
#include "platform/anim/ControllerLoader.h"

#include "platform/serialize/JsonFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

namespace wb {

using nlohmann::json;
using Controller = AnimatorController;

namespace {

// Extends a JSON pointer by a list index: At("/layers", 2) gives "/layers/2".
std::string At(const std::string& path, std::size_t i) {
    return path + "/" + std::to_string(i);
}

// The lower bound that Number enforces. The values index its table of messages, so both must keep
// the same order.
enum class Range { Any, NotNegative, Positive };

/// Reads values out of JSON objects and records, with its JSON pointer, everything that is not as expected.
class Reader {
public:
    // The caller's list may already hold errors; only those added after this point make Failed
    // true.
    Reader(std::string file, LoadErrors& errors)
        : file(std::move(file)), errors(errors), start(errors.size()) {}

    [[nodiscard]] bool Failed() const { return errors.size() > start; }
    void Problem(const std::string& path, const std::string& message) {
        errors.push_back({file, path, message});
    }
    void Expected(const std::string& path, const std::string& what, const json& got) {
        Problem(path, "expected " + what + ", got " + DescribeJson(got));
    }

    /// True when `j` is an object; reports each key that is not in `known`.
    bool Object(const json& j, const std::string& path, std::initializer_list<std::string_view> known) {
        if (!j.is_object()) {
            Expected(path, "an object", j);
            return false;
        }
        // An unknown field is reported but does not change the result, so the caller goes on and
        // finds problems in the known fields too.
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(known.begin(), known.end(), it.key()) == known.end())
                Problem(path + "/" + it.key(), "unknown field");
        return true;
    }

    /// The array at `key` (empty when absent, reported when not an array).
    const json& List(const json& obj, const char* key, const std::string& path) {
        // Static, because a reference to it is returned. Otherwise the result refers into obj,
        // which must outlive its use.
        static const json none = json::array();
        auto it = obj.find(key);
        if (it == obj.end())
            return none;
        if (!it->is_array()) {
            Expected(path + "/" + key, "a list", *it);
            return none;
        }
        return *it;
    }

    // The number at key, or fallback when it is absent (not reported) or does not fit the range
    // (reported). A frequency of -1 under NotNegative is reported and read as its fallback 1.
    float Number(const json& obj, const char* key, const std::string& path, float fallback,
                 Range range = Range::Any) {
        auto it = obj.find(key);
        if (it == obj.end())
            return fallback;
        const auto v = JsonFloat(*it);
        const bool ok = v && (range == Range::Any || (range == Range::NotNegative && *v >= 0.0f) ||
                              (range == Range::Positive && *v > 0.0f));
        if (!ok) {
            static const char* what[] = {"a number", "a number of 0 or more", "a number above 0"};
            Expected(path + "/" + key, what[static_cast<int>(range)], *it);
            return fallback;
        }
        return *v;
    }

    bool Bool(const json& obj, const char* key, const std::string& path, bool fallback) {
        auto it = obj.find(key);
        if (it == obj.end())
            return fallback;
        if (!it->is_boolean()) {
            Expected(path + "/" + key, "true or false", *it);
            return fallback;
        }
        return it->get<bool>();
    }

    // Absent or malformed gives zero, which as an offset or amplitude adds nothing to the pose.
    // Only the malformed value is reported.
    glm::vec3 Vec3(const json& obj, const char* key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end())
            return glm::vec3(0.0f);
        const bool ok =
            it->is_array() && it->size() == 3 &&
            std::all_of(it->begin(), it->end(), [](const json& v) { return JsonFloat(v).has_value(); });
        if (!ok) {
            Expected(path + "/" + key, "[x, y, z]", *it);
            return glm::vec3(0.0f);
        }
        return {*JsonFloat((*it)[0]), *JsonFloat((*it)[1]), *JsonFloat((*it)[2])};
    }

    /// A non-empty string at `key`; reported when absent and `required`, or of another kind.
    std::string String(const json& obj, const char* key, const std::string& path, bool required) {
        // An empty result means absent or already reported, since an empty string in the file is
        // itself reported. Callers test for it to avoid a second message about the same name.
        auto it = obj.find(key);
        if (it == obj.end()) {
            if (required)
                Problem(path + "/" + key, "missing; expected a name");
            return {};
        }
        if (!it->is_string() || it->get<std::string>().empty()) {
            Expected(path + "/" + key, "a name", *it);
            return {};
        }
        return it->get<std::string>();
    }

private:
    std::string file;
    LoadErrors& errors;
    std::size_t start;
};

/// Parses one controller; bone paths are shared by all its layers and states.
class Parser {
public:
    Parser(Reader& reader, Controller& out) : in(reader), c(out) {}

    void Root(const json& root);

private:
    void Parameters(const json& root);
    void Layer(const json& j, const std::string& path);
    Controller::State State(const json& j, const std::string& path);
    Controller::Track Track(const json& j, const std::string& path);
    Controller::Key Key(const json& j, const std::string& path);
    Controller::Transition Transition(const json& j, const std::string& path, int layer);
    int StateIndex(const json& j, const std::string& path, int layer);
    Controller::Condition Condition(const json& j, const std::string& path);
    int Bone(const std::string& path);

    Reader& in;
    Controller& c;
    std::unordered_map<std::string, int> boneIndex;
};

// Accepts two forms: a list under "layers", or a single layer whose fields sit directly in the
// root beside blend and parameters.
void Parser::Root(const json& root) {
    const bool layered = root.is_object() && root.contains("layers");
    const bool known =
        layered
            ? in.Object(root, "", {"blend", "parameters", "layers"})
            : in.Object(root, "", {"blend", "parameters", "name", "defaultState", "states", "transitions"});
    if (!known)
        return;
    // Read before the layers, because each transition starts from c.blend as its own default.
    c.blend = in.Number(root, "blend", "", c.blend, Range::NotNegative);
    // Conditions look parameters up by name, so these must be in place before a layer is parsed.
    Parameters(root);
    if (!layered) {
        Layer(root, "");
        return;
    }
    const json& layers = in.List(root, "layers", "");
    // A value that is not a list also comes back empty, but List has reported it; the message here
    // is for a real list without entries.
    if (layers.empty() && root["layers"].is_array())
        in.Problem("/layers", "expected at least one layer");
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (in.Object(layers[i], At("/layers", i), {"name", "defaultState", "states", "transitions"}))
            Layer(layers[i], At("/layers", i));
}

void Parser::Parameters(const json& root) {
    const json& list = in.List(root, "parameters", "");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = At("/parameters", i);
        if (!in.Object(list[i], path, {"name", "type", "default"}))
            continue;
        Controller::Parameter p;
        p.name = in.String(list[i], "name", path, true);
        // p is not in the list yet, so only an earlier entry can match. Lookups return the first
        // of a name, which would leave a duplicate out of reach.
        if (!p.name.empty() && c.FindParameter(p.name) >= 0)
            in.Problem(path + "/name", "a parameter named \"" + p.name + "\" comes earlier");
        const std::string type = in.String(list[i], "type", path, true);
        if (type == "bool" || type == "trigger")
            p.type = type == "bool" ? Controller::ParameterType::Bool : Controller::ParameterType::Trigger;
        else if (type == "int")
            p.type = Controller::ParameterType::Int;
        else if (!type.empty())
            in.Expected(path + "/type", "\"bool\", \"int\" or \"trigger\"", list[i]["type"]);
        if (auto d = list[i].find("default"); d != list[i].end()) {
            // The default must fit the type settled above: 5 is accepted for an int, true becomes
            // 1 for a bool, and a number for a bool is reported. A trigger accepts no default.
            const bool ok = (p.type == Controller::ParameterType::Int && JsonInt(*d)) ||
                            (p.type == Controller::ParameterType::Bool && d->is_boolean());
            if (!ok)
                in.Expected(path + "/default",
                            p.type == Controller::ParameterType::Int ? "an integer" : "true or false", *d);
            else
                p.defaultValue = d->is_boolean() ? static_cast<int>(d->get<bool>()) : *JsonInt(*d);
        }
        c.parameters.push_back(std::move(p));
    }
}

void Parser::Layer(const json& j, const std::string& path) {
    Controller::Layer layer;
    layer.name = j.contains("name") ? in.String(j, "name", path, false) : "Base";
    const json& states = in.List(j, "states", path);
    if (states.empty())
        in.Problem(path + "/states", "expected a list of at least one state");
    for (std::size_t i = 0; i < states.size(); ++i) {
        Controller::State s = State(states[i], At(path + "/states", i));
        // Nameless states have been reported as such, so they are not also called duplicates of
        // each other.
        const bool twice =
            std::any_of(layer.states.begin(), layer.states.end(),
                        [&](const Controller::State& o) { return !s.name.empty() && o.name == s.name; });
        if (twice)
            in.Problem(At(path + "/states", i) + "/name",
                       "a state named \"" + s.name + "\" comes earlier in this layer");
        layer.states.push_back(std::move(s));
    }
    // StateIndex searches c.layers, so the layer must be in it before defaultState and the
    // transitions are resolved. The local is moved from here; the rest goes through index.
    const int index = static_cast<int>(c.layers.size());
    c.layers.push_back(std::move(layer));
    // Without the field the default stays 0, the first state. max turns the -1 of a name that was
    // not found, and has been reported, into 0.
    if (j.contains("defaultState"))
        c.layers[index].defaultState =
            std::max(0, StateIndex(j["defaultState"], path + "/defaultState", index));
    const json& transitions = in.List(j, "transitions", path);
    for (std::size_t i = 0; i < transitions.size(); ++i)
        c.layers[index].transitions.push_back(
            Transition(transitions[i], At(path + "/transitions", i), index));
}

// The fallbacks are the member defaults of s: a state with only a name lasts 1 second, loops, is
// not final and moves no bone.
Controller::State Parser::State(const json& j, const std::string& path) {
    Controller::State s;
    if (!in.Object(j, path, {"name", "length", "loop", "final", "bones"}))
        return s;
    s.name = in.String(j, "name", path, true);
    s.length = in.Number(j, "length", path, s.length, Range::Positive);
    s.loop = in.Bool(j, "loop", path, s.loop);
    s.final = in.Bool(j, "final", path, s.final);
    const json& tracks = in.List(j, "bones", path);
    for (std::size_t i = 0; i < tracks.size(); ++i)
        s.tracks.push_back(Track(tracks[i], At(path + "/bones", i)));
    return s;
}

// Index of a bone path, added on first sight. The new index is the list's size before the push:
// "Hips" gets 0, "Hips/Torso" 1, and "Hips" again finds 0. boneIndex and c.bones must grow
// together.
int Parser::Bone(const std::string& path) {
    auto [it, added] = boneIndex.emplace(path, static_cast<int>(c.bones.size()));
    if (added)
        c.bones.push_back(path);
    return it->second;
}

Controller::Track Parser::Track(const json& j, const std::string& path) {
    Controller::Track t;
    if (!in.Object(j, path, {"bone", "rotation", "position", "waves", "keys"}))
        return t;
    t.bone = Bone(in.String(j, "bone", path, true));
    t.rotation = in.Vec3(j, "rotation", path);
    t.position = in.Vec3(j, "position", path);
    const json& waves = in.List(j, "waves", path);
    for (std::size_t i = 0; i < waves.size(); ++i) {
        const std::string wp = At(path + "/waves", i);
        if (!in.Object(waves[i], wp, {"rotation", "position", "frequency", "phase"}))
            continue;
        // The braces fill Wave in member order. Swapping frequency and phase in the struct would
        // still compile and mix the two up here.
        t.waves.push_back({in.Vec3(waves[i], "rotation", wp), in.Vec3(waves[i], "position", wp),
                           in.Number(waves[i], "frequency", wp, 1.0f, Range::NotNegative),
                           in.Number(waves[i], "phase", wp, 0.0f)});
    }
    const json& keys = in.List(j, "keys", path);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Controller::Key k = Key(keys[i], At(path + "/keys", i));
        // Compared with the key just before: of the times 0, 0.5 and 0.3 the third is reported,
        // while equal times pass.
        if (!t.keys.empty() && k.time < t.keys.back().time)
            in.Problem(At(path + "/keys", i) + "/time", "expected a time of at least " +
                                                            DescribeJson(t.keys.back().time) +
                                                            " (keys run forward)");
        t.keys.push_back(k);
    }
    return t;
}

Controller::Key Parser::Key(const json& j, const std::string& path) {
    Controller::Key k;
    if (!in.Object(j, path, {"time", "rotation", "position", "ease"}))
        return k;
    k.time = in.Number(j, "time", path, 0.0f, Range::NotNegative);
    k.rotation = in.Vec3(j, "rotation", path);
    k.position = in.Vec3(j, "position", path);
    if (auto e = j.find("ease"); e != j.end()) {
        static const std::pair<const char*, Controller::Ease> eases[] = {{"linear", Controller::Ease::Linear},
                                                                         {"in", Controller::Ease::In},
                                                                         {"out", Controller::Ease::Out},
                                                                         {"inOut", Controller::Ease::InOut}};
        const auto* found = std::find_if(std::begin(eases), std::end(eases), [&](const auto& p) {
            // get throws on a value that is not a string, so the kind is tested first.
            return e->is_string() && e->get<std::string>() == p.first;
        });
        if (found == std::end(eases))
            in.Expected(path + "/ease", "\"linear\", \"in\", \"out\" or \"inOut\"", *e);
        else
            k.ease = found->second;
    }
    return k;
}

// Resolves a state name within one layer; the same name in another layer does not count. -1 means
// that the problem has been reported, so callers need no message of their own.
int Parser::StateIndex(const json& j, const std::string& path, int layer) {
    if (!j.is_string()) {
        in.Expected(path, "a state name", j);
        return -1;
    }
    const int index = c.FindState(layer, j.get<std::string>());
    if (index < 0)
        in.Problem(path, "no state \"" + j.get<std::string>() + "\" in this layer");
    return index;
}

Controller::Transition Parser::Transition(const json& j, const std::string& path, int layer) {
    Controller::Transition t;
    // Set ahead of the checks so that a transition without blend takes the file's: with 0.3 in the
    // root, it blends over 0.3 seconds.
    t.blend = c.blend;
    if (!in.Object(j, path, {"from", "to", "when", "exitTime", "blend"}))
        return t;
    // Absent or "*" leaves from empty, which stands for any source state. Otherwise a single name
    // or a list of names is taken.
    if (auto from = j.find("from");
        from != j.end() && !(from->is_string() && from->get<std::string>() == "*")) {
        if (from->is_array())
            for (std::size_t i = 0; i < from->size(); ++i)
                t.from.push_back(StateIndex((*from)[i], At(path + "/from", i), layer));
        else
            t.from.push_back(StateIndex(*from, path + "/from", layer));
    }
    if (!j.contains("to"))
        in.Problem(path + "/to", "missing; expected a state name");
    else
        t.to = std::max(0, StateIndex(j["to"], path + "/to", layer));
    const json& when = in.List(j, "when", path);
    for (std::size_t i = 0; i < when.size(); ++i)
        t.conditions.push_back(Condition(when[i], At(path + "/when", i)));
    // The fallback of -1 means no exit time. Only leaving the field out gives it without an error,
    // as a negative number in the file is reported.
    t.exitTime = in.Number(j, "exitTime", path, t.exitTime, Range::NotNegative);
    t.blend = in.Number(j, "blend", path, t.blend, Range::NotNegative);
    return t;
}

Controller::Condition Parser::Condition(const json& j, const std::string& path) {
    using Op = Controller::Condition::Op;
    Controller::Condition cond;
    if (!in.Object(j, path, {"param", "is", "equals", "notEquals", "greater", "less"}))
        return cond;
    const std::string name = in.String(j, "param", path, true);
    cond.parameter = c.FindParameter(name);
    // An unknown parameter ends the work here, since its type decides which comparisons fit. An
    // empty name was reported by String and gets no second message.
    if (cond.parameter < 0) {
        if (!name.empty())
            in.Problem(path + "/param", "no parameter \"" + name + "\" in this controller");
        cond.parameter = 0;
        return cond;
    }
    const Controller::ParameterType type = c.parameters[cond.parameter].type;
    static const std::pair<const char*, Op> intOps[] = {
        {"equals", Op::Equals}, {"notEquals", Op::NotEquals}, {"greater", Op::Greater}, {"less", Op::Less}};
    // Counts the fields beside "param", unknown ones included: a condition with "param" and
    // "greater" gives 1.
    const std::size_t ops = j.size() - 1;
    if (type == Controller::ParameterType::Trigger) {
        cond.op = Op::Trigger;
        if (ops != 0)
            in.Problem(path, "a trigger takes no comparison");
    } else if (type == Controller::ParameterType::Bool) {
        if (ops != 1 || !j.contains("is") || !j["is"].is_boolean())
            in.Problem(path, "expected \"is\": true or false for the bool parameter \"" + name + "\"");
        else
            cond.op = j["is"].get<bool>() ? Op::IsTrue : Op::IsFalse;
    } else {
        // Finds the first operator present, in table order; whether it is the only one is left to
        // ops. With "greater" and "less" both given, ops is 2 and the condition is reported.
        const auto* op = std::find_if(std::begin(intOps), std::end(intOps),
                                      [&](const auto& p) { return j.contains(p.first); });
        // op is dereferenced only after the test for the end of the table has passed.
        if (ops != 1 || op == std::end(intOps) || !JsonInt(j[op->first])) {
            in.Problem(
                path,
                "expected one of \"equals\", \"notEquals\", \"greater\" or \"less\" with an integer for "
                "the int parameter \"" +
                    name + "\"");
        } else {
            cond.op = op->second;
            cond.value = *JsonInt(j[op->first]);
        }
    }
    return cond;
}

std::shared_ptr<const AnimatorController> Build(const std::optional<json>& root, const std::string& file,
                                                LoadErrors& errors) {
    if (!root)
        return nullptr;
    auto controller = std::make_shared<Controller>();
    controller->file = file;
    Reader reader(file, errors);
    Parser(reader, *controller).Root(*root);
    // The problems have all been collected by now. Even one drops the controller, so the fallbacks
    // and zero indices put in place of bad values are not handed out.
    if (reader.Failed())
        return nullptr;
    return controller;
}

} // namespace

std::shared_ptr<const AnimatorController>
ParseAnimatorController(const std::string& text, const std::string& file, LoadErrors& errors) {
    return Build(ParseJson(text, file, errors), file, errors);
}

// Gives nullptr when there is no document or parsing it adds a problem. The path, as text, labels
// the errors and stays with the controller.
std::shared_ptr<const AnimatorController> LoadAnimatorController(const std::filesystem::path& file,
                                                                 LoadErrors& errors) {
    return Build(LoadJsonFile(file, errors), file.string(), errors);
}

} // namespace wb
