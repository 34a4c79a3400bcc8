/*
 * Implements the JNI functions behind a JavaThread's JNIEnv and fills the table that it points to.
 * Running checks that a call is on the owner's thread, Resolve and Content turn a reference into a
 * typed value, and a breach ends in JniMisuse. Invoke takes arguments apart by the method's
 * signature and runs the method through the heap's table. Local references belong to one thread,
 * but the heap's globals and loans are shared without a lock here, so the threads must not run at
 * once.
 */
#include "host/java/java_thread.h"

#include <algorithm>
#include <bit>
#include <cstdarg>

#include "host/java/java_text.h"

namespace {

// Invoke fills its array through at, so a ninth argument throws std::out_of_range.
constexpr size_t kMaxArguments = 8;

// References.

JavaThread& Running(JNIEnv* env) {
    auto& thread = *static_cast<JavaThread*>(env);
    if (thread.owner != std::this_thread::get_id()) JniMisuse("a JNIEnv used outside its thread");
    return thread;
}

// The running thread's own locals are searched first, then the globals, which the threads share.
const JavaObject& Resolve(JNIEnv* env, jobject reference) {
    const JavaThread& thread = Running(env);
    const JavaObject* object = thread.locals.Find(reference);
    if (!object) object = thread.heap.globals.Find(reference);
    if (!object) JniMisuse("a reference that is null, stale or another thread's");
    return *object;
}

template <typename T>
T& Content(JNIEnv* env, jobject reference) {
    T* content = std::get_if<T>(Resolve(env, reference).get());
    if (!content) JniMisuse("an object of the wrong class");
    return *content;
}

// An empty value becomes a null reference, and an asset manager refers to the heap's one object
// instead of a new one.
jobject NewLocal(JNIEnv* env, JavaValue value) {
    JavaThread& thread = Running(env);
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    if (std::holds_alternative<AssetManagerObject>(value)) return thread.locals.Add(thread.heap.assetManager);
    return thread.locals.Add(std::make_shared<JavaValue>(std::move(value)));
}

jobject NewGlobalRef(JNIEnv* env, jobject object) {
    // Shares the object, so it lives on after the local reference is gone.
    return object ? Running(env).heap.globals.Add(Resolve(env, object)) : nullptr;
}

void DeleteGlobalRef(JNIEnv* env, jobject object) {
    if (object) Running(env).heap.globals.Remove(object);
}

void DeleteLocalRef(JNIEnv* env, jobject object) {
    if (object) Running(env).locals.Remove(object);
}

jclass GetObjectClass(JNIEnv* env, jobject object) {
    Content<ActivityObject>(env, object);
    JavaThread& thread = Running(env);
    return static_cast<jclass>(thread.locals.Add(thread.heap.activityClass));
}

// Methods.

template <bool kStatic>
jmethodID GetMethodID(JNIEnv* env, jclass owner, const char* name, const char* signature) {
    Content<ActivityClassObject>(env, owner);
    const JavaMethod* method = Running(env).heap.methods.Find(name, signature);
    if (!method || method->isStatic != kStatic) JniMisuse("no such method: ", std::string(name) + signature);
    // The id is the address of the table's entry, which Invoke casts back, so entries must stay
    // where they are.
    return reinterpret_cast<jmethodID>(const_cast<JavaMethod*>(method));
}

// Takes the first type's name off a signature.
std::string_view TakeType(std::string_view& types) {
    // A class name runs up to and including its semicolon, 18 characters for Ljava/lang/String;,
    // and an array is taken as a bracket and one letter.
    const size_t length = types.front() == 'L' ? types.find(';') + 1 : types.front() == '[' ? 2 : 1;
    const std::string_view type = types.substr(0, length);
    types.remove_prefix(length);
    return type;
}

JavaValue TakeArgument(JNIEnv* env, std::string_view type, va_list& list) {
    // Variadic arguments arrive promoted, a jboolean as int and a jfloat as double, and must be
    // read as such.
    if (type == JavaTypeName<bool>()) return va_arg(list, int) != JNI_FALSE;
    if (type == JavaTypeName<int>()) return va_arg(list, jint);
    if (type == JavaTypeName<int64_t>()) return int64_t{va_arg(list, jlong)};
    if (type == JavaTypeName<float>()) return static_cast<float>(va_arg(list, double));

    const jobject reference = va_arg(list, jobject);
    // Null fits any reference type, so it skips the class check.
    if (!reference) return {};
    const JavaValue& value = *Resolve(env, reference);
    if (std::visit([]<typename T>(const T&) { return JavaTypeName<T>(); }, value) != type) {
        JniMisuse("an argument that is no ", type);
    }
    return value;
}

// `results` holds the letters that the method's result type may begin with.
template <typename Receiver>
JavaValue Invoke(JNIEnv* env, jobject receiver, jmethodID id, va_list list, std::string_view results) {
    Content<Receiver>(env, receiver);
    const auto& method = *reinterpret_cast<const JavaMethod*>(id);
    // For the signature (I)V, types starts as I)V, and the letter after the bracket is V, which
    // must be among results.
    std::string_view types = std::string_view(method.signature).substr(1);
    if (method.isStatic != std::is_same_v<Receiver, ActivityClassObject> ||
        results.find(types[types.find(')') + 1]) == results.npos) {
        JniMisuse("the wrong kind of call for ", method.name);
    }

    std::array<JavaValue, kMaxArguments> arguments;
    size_t count = 0;
    // A va_list parameter may have decayed to a pointer, which TakeArgument's reference could not
    // bind to; the copy keeps the declared type.
    va_list rest;
    va_copy(rest, list);
    while (types.front() != ')') arguments.at(count++) = TakeArgument(env, TakeType(types), rest);
    va_end(rest);
    return Running(env).heap.methods.Call(method, std::span(arguments).first(count));
}

void CallVoidMethod(JNIEnv* env, jobject activity, jmethodID id, va_list list) {
    Invoke<ActivityObject>(env, activity, id, list, JavaTypeName<void>());
}

template <typename Result, typename T>
Result CallMethod(JNIEnv* env, jobject activity, jmethodID id, va_list list) {
    return std::get<T>(Invoke<ActivityObject>(env, activity, id, list, JavaTypeName<T>()));
}

template <typename Receiver, typename Reference>
jobject CallObjectMethod(JNIEnv* env, Reference receiver, jmethodID id, va_list list) {
    return NewLocal(env, Invoke<Receiver>(env, receiver, id, list, "L["));
}

// Texts and arrays.

void EndLoan(JNIEnv* env, const void* address) {
    auto& loans = Running(env).heap.loans;
    // The address identifies the loan, so the pointer must come back exactly as it was lent.
    const auto loan = std::ranges::find(loans, address, &JavaHeap::Loan::address);
    if (loan == loans.end()) JniMisuse("releasing content that was not lent");
    loans.erase(loan);
}

template <typename Sequence>
auto Region(Sequence& sequence, jsize start, jsize length) {
    // Added in 64 bits: a start of 2147483647 and a length of 1 would overflow a jsize.
    if (start < 0 || length < 0 || int64_t{start} + length > std::ssize(sequence)) {
        JniMisuse("a region out of bounds");
    }
    return std::span(sequence).subspan(start, length);
}

jstring NewStringUTF(JNIEnv* env, const char* bytes) {
    if (!bytes) return nullptr;
    const auto units = ModifiedUtf8ToUtf16(bytes);
    if (!units) JniMisuse("a text that is not modified UTF-8");
    // Kept as plain UTF-8, in which a surrogate pair becomes one four-byte form.
    return static_cast<jstring>(NewLocal(env, Utf16ToUtf8(*units)));
}

const char* GetStringUTFChars(JNIEnv* env, jstring text, jboolean* isCopy) {
    auto copy =
        std::make_shared<JavaValue>(Utf16ToModifiedUtf8(Utf8ToUtf16(Content<std::string>(env, text))));
    // Taken from the string in its final place, since a short string may keep its bytes within
    // itself; moving the shared pointer below leaves it there.
    const char* bytes = std::get<std::string>(*copy).c_str();
    // The loan keeps the bytes alive until EndLoan erases it.
    Running(env).heap.loans.push_back({bytes, std::move(copy)});
    if (isCopy) *isCopy = JNI_TRUE;
    return bytes;
}

void ReleaseStringUTFChars(JNIEnv* env, jstring text, const char* bytes) {
    Content<std::string>(env, text);
    EndLoan(env, bytes);
}

jsize GetArrayLength(JNIEnv* env, jarray array) {
    const auto length = []<typename T>(const T& content) -> jsize {
        // This is compiled anew for each kind of value, and a kind whose type name is no array
        // goes on to JniMisuse.
        if constexpr (JavaTypeName<T>().starts_with('[')) return static_cast<jsize>(content.size());
        JniMisuse("an object that is no array");
    };
    return std::visit(length, *Resolve(env, array));
}

jbyteArray NewByteArray(JNIEnv* env, jsize length) {
    if (length < 0) JniMisuse("an array of negative length");
    return static_cast<jbyteArray>(NewLocal(env, std::vector<uint8_t>(length)));
}

void SetByteArrayRegion(JNIEnv* env, jbyteArray array, jsize start, jsize length, const jbyte* bytes) {
    const auto region = Region(Content<std::vector<uint8_t>>(env, array), start, length);
    // Writes into the object itself, so other references to it see the change.
    std::copy_n(bytes, region.size(), region.begin());
}

template <typename T, typename Array, typename Element>
void GetArrayRegion(JNIEnv* env, Array array, jsize start, jsize length, Element* out) {
    // Region checks the array's side alone; out must have room for length elements.
    std::ranges::copy(Region(Content<std::vector<T>>(env, array), start, length), out);
}

// The table.

[[noreturn]] void Unsupported() { JniMisuse("a function that this machine lacks"); }

JNINativeInterface_ MakeFunctions() {
    // The interface is a row of pointers, so every slot is first filled with Unsupported, and a
    // call of one not set below reports misuse instead of jumping to null.
    std::array<void (*)(), sizeof(JNINativeInterface_) / sizeof(void*)> unsupported{};
    unsupported.fill(Unsupported);
    auto table = std::bit_cast<JNINativeInterface_>(unsupported);

    table.NewGlobalRef = NewGlobalRef;
    table.DeleteGlobalRef = DeleteGlobalRef;
    table.DeleteLocalRef = DeleteLocalRef;
    table.GetObjectClass = GetObjectClass;

    table.GetMethodID = GetMethodID<false>;
    table.GetStaticMethodID = GetMethodID<true>;
    // In C++, the variadic members of JNIEnv forward to these V forms.
    table.CallVoidMethodV = CallVoidMethod;
    table.CallBooleanMethodV = CallMethod<jboolean, bool>;
    table.CallIntMethodV = CallMethod<jint, int>;
    table.CallLongMethodV = CallMethod<jlong, int64_t>;
    table.CallObjectMethodV = CallObjectMethod<ActivityObject>;
    table.CallStaticObjectMethodV = CallObjectMethod<ActivityClassObject>;

    // This activity throws no Java exceptions.
    table.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    table.ExceptionClear = [](JNIEnv*) {};

    table.NewStringUTF = NewStringUTF;
    table.GetStringUTFChars = GetStringUTFChars;
    table.ReleaseStringUTFChars = ReleaseStringUTFChars;

    table.GetArrayLength = GetArrayLength;
    table.NewByteArray = NewByteArray;
    table.SetByteArrayRegion = SetByteArrayRegion;
    table.GetByteArrayRegion = GetArrayRegion<uint8_t>;
    table.GetIntArrayRegion = GetArrayRegion<int>;
    table.GetFloatArrayRegion = GetArrayRegion<float>;
    return table;
}

}  // namespace

JavaThread::JavaThread(JavaHeap& sharedHeap) : JNIEnv(), heap(sharedHeap) {
    // Built once, for the first JavaThread, and static because functions keeps its address.
    static const JNINativeInterface_ kFunctions = MakeFunctions();
    functions = &kFunctions;
}
