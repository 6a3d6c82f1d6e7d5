/* int32_t StackDriftOfTwoArgumentCall(void* function, const void* first,
 *                                     const void* second)
 * Calls function(first, second) as a cdecl caller does and answers how many
 * bytes the callee removed from the stack: 0 for a cdecl function, 8 for a
 * stdcall one. */
  .text
  .globl _StackDriftOfTwoArgumentCall
_StackDriftOfTwoArgumentCall:
  pushl %ebp
  movl %esp, %ebp
  pushl %esi
  movl %esp, %esi
  pushl 16(%ebp)
  pushl 12(%ebp)
  call *8(%ebp)
  movl %esp, %eax
  subl %esi, %eax
  addl $8, %eax
  movl %esi, %esp
  popl %esi
  popl %ebp
  ret
